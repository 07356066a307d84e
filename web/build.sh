#!/bin/sh
# Builds the browser build in BUILD (configured with the Qt that web/qt.sh builds, and configured
# anew when that Qt changes), with the build machine's tools from TOOLS, and makes TARGET (the
# folder and its zip by default; `all` for the tests too). Runs in the Debian 13 system of
# web/system.sh, which make web enters. One line per step; CMake's and Ninja's output in
# BUILD/setup.log.
# Usage: web/build.sh BUILD TOOLS JOBS [TARGET]
set -eu
build=$1 tools=$2 jobs=$3 target=${4:-web_page}
here=$(cd "$(dirname "$0")" && pwd)
step() { "$here/../scripts/logged.sh" "$build/setup.log" "$@"; }
mkdir -p "$build"
qt=$(ZELMORA_LOG=$build/qt.log "$here/qt.sh")
if [ -f "$build/build.ninja" ] && [ "$qt" = "$(cat "$build/qt-prefix" 2>/dev/null)" ]; then
    echo "configure: $build/ is configured (with $qt)"
else
    echo "configure: $build/ for the browser with $qt"
    rm -f "$build/CMakeCache.txt"
    # Small rather than fast: the page is downloaded before it starts.
    step "configure: qt-cmake" env EMSDK="$qt/emsdk" "$qt/bin/qt-cmake" -S "$here/.." -B "$build" \
        -G Ninja -Wno-dev -DCMAKE_BUILD_TYPE=MinSizeRel -DZELMORA_HOST_TOOLS="$tools"
    printf '%s\n' "$qt" >"$build/qt-prefix"
fi
echo "build: $build/ $target, -j $jobs"
step "build: cmake --build" cmake --build "$build" -j "$jobs" --target "$target"
