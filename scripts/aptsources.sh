# The Debian mirror this machine's apt takes its packages from, and the security archive beside it,
# read from its deb822 sources or a one-line sources.list; sourced by the scripts that need them.
# Sets mirror (empty when none is found) and security (empty when there is none).
apt_uris() {
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] && awk 'BEGIN { RS = ""; FS = "\n" }
            /(^|\n)Types:[^\n]*deb([ \t]|\n|$)/ {
                uri = ""; suites = ""
                for (i = 1; i <= NF; i++) {
                    if ($i ~ /^URIs:/) { uri = $i; sub(/^URIs:[ \t]*/, "", uri); sub(/[ \t].*/, "", uri) }
                    if ($i ~ /^Suites:/) { suites = $i }
                }
                if (uri != "") print uri, suites
            }' "$f"
    done
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$f" ] && awk '$1 == "deb" { u = $2; if (u ~ /^\[/) u = $3; print u, $0 }' "$f"
    done
}
mirror=$(apt_uris | grep -v -e '-security' | awk '$1 ~ /debian\/?$/ { print $1; exit }')
security=$(apt_uris | grep -e '-security' | awk '{ print $1; exit }')
