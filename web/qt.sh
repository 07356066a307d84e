#!/bin/sh
# Builds Qt's base module for the browser (WebAssembly, built by emscripten), once: from Debian
# 13's qt6-base source package, with Debian 13's own Qt as the host tools (moc, rcc, uic: they must
# be of the same version as the headers) and its emscripten as the compiler, leaving out what
# Zelmora does not use. Debian 12 has neither a Qt nor an emscripten recent enough, so there this
# runs in the Debian 13 system of web/system.sh, which installs web/packages.txt first.
# It installs into a folder of the cache ($ZELMORA_CACHE, or ~/.cache/zelmora) named after the
# source package's full version and a digest of the configure options and the emscripten version,
# and prints that folder; while none of them changes, a later run only finds it.
# What apt-get, CMake and Ninja print goes to $ZELMORA_LOG (build-web/qt.log), with the wall and
# processor time of each long step.
# Usage: qt.sh   (prints the installed Qt's folder on its last line)
set -eu

here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${ZELMORA_WEB_SYSTEM:-}" ]; then
    exec "$here/system.sh" "$here/qt.sh" "$@"
fi
root=$(dirname "$here")
log=${ZELMORA_LOG:-$root/build-web/qt.log}
cache=${ZELMORA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zelmora}
jobs=${JOBS:-$(nproc)}
mkdir -p "$(dirname "$log")" "$cache"
scripts=$root/scripts
. "$scripts/qtsource.sh"

# Off: what the program never uses (threads, which browsers give a page only under cross-origin
# isolation headers that a plain web server does not send; SQL, networking, D-Bus, printing,
# concurrency, XML) and the image formats it never reads (JPEG, GIF). Static: the browser loads
# one module. Debian's own Qt is the host Qt, its emscripten's CMake file the toolchain.
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
options="-G Ninja -Wno-dev
-DCMAKE_BUILD_TYPE=Release
-DBUILD_SHARED_LIBS=OFF
-DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
-DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten
-DQT_HOST_PATH=/usr
-DQT_HOST_PATH_CMAKE_DIR=/usr/lib/$multiarch/cmake
-DQT_BUILD_EXAMPLES=OFF
-DQT_BUILD_TESTS=OFF
-DQT_BUILD_BENCHMARKS=OFF
-DFEATURE_thread=OFF
-DFEATURE_sql=OFF
-DFEATURE_network=OFF
-DFEATURE_dbus=OFF
-DFEATURE_printsupport=OFF
-DFEATURE_concurrent=OFF
-DFEATURE_xml=OFF
-DFEATURE_jpeg=OFF
-DFEATURE_gif=OFF"

# The host tools and the source come from one source package, so its full version (the Debian
# revision too: Debian's patches change the code) names the folder; the digest covers what else
# decides the result, the options and the compiler, and not this script's wording.
source_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
source_version=${source_version#*:}
emscripten_version=$(dpkg-query -W -f='${Version}' emscripten)
digest=$(printf '%s\nemscripten %s\n' "$options" "$emscripten_version" | sha256sum | cut -c1-12)
prefix=$cache/qt-$source_version-wasm-$digest
if [ -f "$prefix/.complete" ]; then
    echo "qt: Qt $source_version for the browser is built (in $prefix)" >&2
    echo "$prefix"
    exit 0
fi
echo "qt.sh, $(date '+%Y-%m-%d %H:%M:%S')" >"$log"

work=$cache/qt-$source_version-wasm-work
rm -rf "$work" && mkdir -p "$work"
echo "qt: the qt6-base $source_version source" >&2
qt_source "$source_version" "$work"

# Qt's configuration looks for emscripten as the emsdk lays it out: a folder named by $EMSDK whose
# .emscripten file gives the compiler's folder within it. Debian's emscripten is one folder, so a
# link to it is all that folder holds; it stays with the installed Qt for the program's builds.
rm -rf "$prefix" && mkdir -p "$prefix/emsdk"
ln -s /usr/share/emscripten "$prefix/emsdk/emscripten"
echo "EMSCRIPTEN_ROOT = emsdk_path + '/emscripten'" >"$prefix/emsdk/.emscripten"
printf 'qt6-base %s\nemscripten %s\n%s\n' "$source_version" "$emscripten_version" "$options" \
    >"$prefix/configure-options.txt"

echo "qt: configuring Qt $source_version for wasm-emscripten (emscripten $emscripten_version)" >&2
# shellcheck disable=SC2086
step "qt: cmake (configure)" env EMSDK="$prefix/emsdk" \
    cmake -S "$src" -B "$work/build" $options -DCMAKE_INSTALL_PREFIX="$prefix"
echo "qt: building Qt (about 1,000 steps; 12 to 25 minutes on 2 cores)" >&2
timed_step "qt: cmake --build" env EMSDK="$prefix/emsdk" cmake --build "$work/build" -j "$jobs"
step "qt: cmake --install" cmake --install "$work/build"
rm -rf "$work"
touch "$prefix/.complete"
echo "qt: Qt $source_version for the browser is built (in $prefix, $(du -sh "$prefix" | cut -f1))" >&2
echo "$prefix"
