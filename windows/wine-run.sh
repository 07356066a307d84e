#!/bin/sh
# Runs a program built for Windows under Wine: ctest's emulator for the Windows build's tests.
# Wine passes no variable named QT_... to Windows programs, but passes WINEQT_... as QT_...: each
# QT_ variable given here (the offscreen platform, Qt's logging to the standard error rather than
# the debugger) is handed on that way. The Wine prefix is the one `make test-windows` makes
# (WINEPREFIX), and Wine needs an X display even for the offscreen platform.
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
exec wine "$@"
