#!/bin/sh
# Runs a command and appends to a log what it took: wall seconds, and the processor seconds of the
# command and of everything it ran (user and system), which tell how long it would take on a
# machine with more or fewer cores than this one. Passes the command's exit status on.
# Usage: timed.sh LOG WHAT COMMAND [ARGUMENT...]
set -u
log=$1 what=$2
shift 2
# Fields 16 and 17 of this shell's stat: the processor time of the children it has waited for.
children() { awk -v hz="$(getconf CLK_TCK)" '{ printf "%.2f", ($16 + $17) / hz }' "/proc/$$/stat"; }
wall0=$(date +%s.%N)
cpu0=$(children)
status=0
"$@" || status=$?
echo "$(date +%s.%N) $wall0 $(children) $cpu0" |
    awk -v what="$what" '{ printf "%s: %.0f s wall, %.0f s CPU\n", what, $1 - $2, $3 - $4 }' >>"$log"
exit "$status"
