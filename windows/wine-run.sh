#!/bin/sh
# Runs a program built for Windows under Wine: ctest's emulator for the Windows build's tests.
# Wine passes no variable named QT_... to Windows programs, but passes WINEQT_... as QT_...: each
# QT_ variable given here (the offscreen platform, Qt's logging to the standard error rather than
# the debugger) is handed on that way. The Wine prefix is the one `make test-windows` makes
# (WINEPREFIX), and Wine needs an X display even for the offscreen platform.
# The program's output goes through a file: the first program with a window starts Wine's desktop
# process, which inherits that program's output and lives on while other tests run, so that
# ctest, reading a pipe, would wait for the desktop instead of the program.
# Usage: wine-run.sh PROGRAM.exe [ARGUMENT...]
set -eu
if [ -z "${WINEPREFIX:-}" ] || [ ! -d "$WINEPREFIX" ]; then
    echo "wine-run: no Wine prefix in WINEPREFIX (make test-windows makes one)" >&2
    exit 2
fi
export WINEDEBUG="${WINEDEBUG:--all}"
export QT_FORCE_STDERR_LOGGING=1
for name in $(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p'); do
    eval "export WINE$name=\"\$$name\""
done
output=$(mktemp)
trap 'rm -f "$output"' EXIT
status=0
wine "$@" >"$output" 2>&1 </dev/null || status=$?
cat "$output"
exit "$status"
