#!/bin/sh
# Builds Qt's base module for 64-bit Windows with MinGW-w64, once: from the qt6-base source package
# of the Debian release this machine runs, with that release's own Qt as the host tools (moc, rcc,
# uic), leaving out what Zelmora does not use. It installs into a folder of the cache
# ($ZELMORA_CACHE, or ~/.cache/zelmora) named after Qt's version and a digest of this script and
# of the toolchain file, and prints that folder; while neither changes, a later run only finds it.
# What apt-get, CMake and Ninja print goes to $ZELMORA_LOG (build-windows/qt.log).
# Usage: qt-windows.sh   (prints the installed Qt's folder on its last line)
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
log=${ZELMORA_LOG:-$root/build-windows/qt.log}
cache=${ZELMORA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zelmora}
toolchain=$root/windows/mingw-w64.cmake
jobs=${JOBS:-$(nproc)}
mkdir -p "$(dirname "$log")" "$cache"
step() { "$here/logged.sh" "$log" "$@"; }

# The host's Qt decides the version: the same source, so that its moc and rcc fit the headers.
source_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
qt_version=${source_version%%[+~-]*}
digest=$(cat "$0" "$toolchain" | sha256sum | cut -c1-12)
prefix=$cache/qt-$qt_version-mingw-w64-$digest
if [ -f "$prefix/.complete" ]; then
    echo "qt-windows: Qt $qt_version for Windows is built (in $prefix)" >&2
    echo "$prefix"
    exit 0
fi
echo "qt-windows.sh, $(date '+%Y-%m-%d %H:%M:%S')" >"$log"

# The source package comes through apt's own machinery with a list of sources of its own, so that
# the machine's apt configuration stays untouched: the release's deb-src from the same mirror.
. "$here/aptsources.sh"
if [ -z "$mirror" ]; then
    echo "qt-windows: found no Debian mirror in this machine's apt sources" >&2
    exit 1
fi
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
work=$cache/qt-$qt_version-work
rm -rf "$work" && mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial"
{
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror $codename main"
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror $codename-updates main"
    if [ -n "$security" ]; then
        echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $security $codename-security main"
    fi
} >"$work/apt/sources.list"
cat >"$work/apt/apt.conf" <<CONF
Dir::Etc::SourceList "$work/apt/sources.list";
Dir::Etc::SourceParts "-";
Dir::State::Lists "$work/apt/lists";
Dir::Cache "$work/apt/cache";
APT::Sandbox::User "root";
CONF
echo "qt-windows: the qt6-base $source_version source from $mirror" >&2
step "qt-windows: apt-get update (deb-src)" env APT_CONFIG="$work/apt/apt.conf" apt-get update
step "qt-windows: apt-get source" env -C "$work" APT_CONFIG="$work/apt/apt.conf" \
    apt-get source "qt6-base=$source_version"
src=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)

# Off: what the program never loads (SQL, networking, D-Bus, printing, OpenGL and Vulkan, the
# native Windows styles: the program draws with Fusion) and what Debian's source leaves out (the
# tablet library). Direct2D stays: Qt 6.4's Windows platform plugin does not link without it.
rm -rf "$prefix" && mkdir -p "$prefix/toolchain"
cp "$toolchain" "$prefix/toolchain/"
echo "qt-windows: configuring Qt $qt_version for x86_64-w64-mingw32" >&2
step "qt-windows: cmake (configure)" cmake -S "$src" -B "$work/build" -G Ninja -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$prefix/toolchain/mingw-w64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake" \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DBUILD_WITH_PCH=OFF \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF \
    -DFEATURE_concurrent=OFF -DFEATURE_opengl=OFF -DINPUT_opengl=no -DFEATURE_vulkan=OFF \
    -DFEATURE_tabletevent=OFF -DFEATURE_style_windowsvista=OFF \
    -DFEATURE_testlib_selfcover=OFF -DFEATURE_itemmodeltester=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF \
    -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
    -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_sql_sqlite=OFF
echo "qt-windows: building Qt (about 1,100 steps; 15 to 30 minutes on 2 cores)" >&2
step "qt-windows: cmake --build" cmake --build "$work/build" -j "$jobs"
step "qt-windows: cmake --install" cmake --install "$work/build" --strip
rm -rf "$work"
touch "$prefix/.complete"
echo "qt-windows: Qt $qt_version for Windows is built (in $prefix)" >&2
echo "$prefix"
