#!/bin/sh
# Runs the Windows build's tests under Wine through ctest: the core suite, every window suite on
# the offscreen platform and the fuzz replays, each under the C and the Spanish locale, the checks
# of what the program asks of Windows itself, and the installer installed, started and removed.
# The Wine prefix is the build folder's own (BUILD/wine), made on the first run as Wine makes it,
# without Calibri, as on a Windows without Office fonts: the program brings Carlito in its place.
# Wine needs an X display even for the offscreen platform, so everything runs on a virtual one.
# Usage: windows/test.sh BUILD [JOBS]
set -eu
build=$(cd "$1" && pwd)
jobs=${2:-$(nproc)}
here=$(cd "$(dirname "$0")" && pwd)
log=$build/wine.log

export WINEPREFIX="$build/wine" WINEDEBUG=-all
# No Mono or Gecko to offer to download, and no menu entries of the Linux desktop made for the
# shortcuts that the installer's test makes inside Wine.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
if [ ! -f "$WINEPREFIX/.zelmora-plain" ]; then
    echo "test-windows: a Wine prefix in $WINEPREFIX"
    rm -rf "$WINEPREFIX"
    "$here/../scripts/logged.sh" "$log" "test-windows: wineboot" sh -c '
        wineboot --init && wineserver --wait'
    touch "$WINEPREFIX/.zelmora-plain"
fi

echo "test-windows: ctest under Wine on a virtual display, -j $jobs"
# One Wine server for the whole run, rather than one started and ended by every test.
status=0
xvfb-run -a -s '-screen 0 1280x1024x24' sh -c '
    wineserver --persistent=60
    # Wine brings the prefix up to date for each locale it meets and starts its desktop on the
    # display with the first program: once here, one locale after the other, rather than inside
    # the first tests, whose first program then never ended.
    for locale in C.UTF-8 es_ES.UTF-8; do
        LC_ALL=$locale LANG=$locale timeout 120 wine cmd /c exit >>"$3" 2>&1
    done
    cd "$1" && ctest --output-on-failure -j "$2"
    status=$?
    wineserver --kill
    exit $status' sh "$build" "$jobs" "$log" || status=$?
exit "$status"
