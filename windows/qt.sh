#!/bin/sh
# Builds Qt's base module for 64-bit Windows with MinGW-w64, once: from the qt6-base source package
# of the Debian release this machine runs, with that release's own Qt as the host tools (moc, rcc,
# uic), leaving out what Zelmora does not use. It installs into a folder of the cache
# ($ZELMORA_CACHE, or ~/.cache/zelmora) named after the source package's full version (a Debian
# revision or security update builds anew) and a digest of the configure options and of the
# toolchain's settings, and prints that folder; while none of them changes, a later run only finds
# it. What apt-get, CMake and Ninja print goes to $ZELMORA_LOG (build-windows/qt.log), with the
# build's time and processor time at its end.
# Usage: windows/qt.sh   (prints the installed Qt's folder on its last line)
set -eu

here=$(cd "$(dirname "$0")" && pwd)
scripts=$(dirname "$here")/scripts
log=${ZELMORA_LOG:-$(dirname "$here")/build-windows/qt.log}
cache=${ZELMORA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zelmora}
toolchain=$here/mingw-w64.cmake
jobs=${JOBS:-$(nproc)}
mkdir -p "$(dirname "$log")" "$cache"
. "$scripts/qtsource.sh"

# Off: what the program never loads (SQL, networking, D-Bus, printing, OpenGL and Vulkan, the
# native Windows styles: the program draws with Fusion) and what Debian's source leaves out (the
# tablet library). Direct2D stays: Qt 6.4's Windows platform plugin does not link without it.
# Precompiled headers: the cold build took 1,831 processor-seconds with them and about 2,410
# without, measured on the same 2-core machine.
options="-DCMAKE_BUILD_TYPE=Release
-DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
-DBUILD_WITH_PCH=ON
-DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
-DFEATURE_concurrent=OFF -DFEATURE_opengl=OFF -DINPUT_opengl=no -DFEATURE_vulkan=OFF
-DFEATURE_tabletevent=OFF -DFEATURE_style_windowsvista=OFF
-DFEATURE_testlib_selfcover=OFF -DFEATURE_itemmodeltester=OFF
-DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
-DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
-DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_sql_sqlite=OFF"

# The host's Qt decides the version: the same source, so that its moc and rcc fit the headers.
source_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
qt_version=${source_version%%[+~-]*}
# The toolchain's settings without its comments, so that only a change of what it does counts.
digest=$({ echo "$options"; grep -v '^[[:space:]]*#' "$toolchain"; } | sha256sum | cut -c1-12)
prefix=$cache/qt-$(echo "$source_version" | tr -c 'A-Za-z0-9.+~\n' '_')-mingw-w64-$digest
if [ -f "$prefix/.complete" ]; then
    echo "qt-windows: Qt $qt_version for Windows is built (in $prefix)" >&2
    echo "$prefix"
    exit 0
fi
echo "windows/qt.sh, $(date '+%Y-%m-%d %H:%M:%S')" >"$log"

work=$cache/qt-$source_version-mingw-w64-work
rm -rf "$work" && mkdir -p "$work"
echo "qt-windows: the qt6-base $source_version source" >&2
qt_source "$source_version" "$work"

rm -rf "$prefix" && mkdir -p "$prefix/toolchain"
cp "$toolchain" "$prefix/toolchain/"
echo "qt-windows: configuring Qt $qt_version for x86_64-w64-mingw32" >&2
# shellcheck disable=SC2086 # one option a word
step "qt-windows: cmake (configure)" cmake -S "$src" -B "$work/build" -G Ninja -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$prefix/toolchain/mingw-w64.cmake" -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake" \
    $options
echo "qt-windows: building Qt (about 1,050 steps; about 20 minutes on 2 cores)" >&2
timed_step "qt-windows: cmake --build" cmake --build "$work/build" -j "$jobs"
step "qt-windows: cmake --install" cmake --install "$work/build" --strip
rm -rf "$work"
touch "$prefix/.complete"
echo "qt-windows: Qt $qt_version for Windows is built (in $prefix)" >&2
echo "$prefix"
