# What the scripts that build Qt from the release's own source share (windows/qt.sh, web/qt.sh);
# sourced by them, after they set log (the build's log) and scripts (this folder).

step() { "$scripts/logged.sh" "$log" "$@"; }

# qt_source VERSION WORK: fetches the qt6-base source package of that version into WORK through
# apt's own machinery, with a list of sources of its own so that the machine's apt configuration
# stays untouched (the release's deb-src from the same mirror), and sets src to its folder.
qt_source() {
    . "$scripts/aptsources.sh"
    if [ -z "$mirror" ]; then
        echo "qt: found no Debian mirror in this machine's apt sources" >&2
        exit 1
    fi
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    mkdir -p "$2/apt/lists/partial" "$2/apt/cache/archives/partial"
    {
        echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror $codename main"
        echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror $codename-updates main"
        if [ -n "$security" ]; then
            echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $security $codename-security main"
        fi
    } >"$2/apt/sources.list"
    cat >"$2/apt/apt.conf" <<CONF
Dir::Etc::SourceList "$2/apt/sources.list";
Dir::Etc::SourceParts "-";
Dir::State::Lists "$2/apt/lists";
Dir::Cache "$2/apt/cache";
APT::Sandbox::User "root";
CONF
    step "qt: apt-get update (deb-src)" env APT_CONFIG="$2/apt/apt.conf" apt-get update
    step "qt: apt-get source" env -C "$2" APT_CONFIG="$2/apt/apt.conf" apt-get source "qt6-base=$1"
    src=$(find "$2" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
}

# timed_step STEP COMMAND...: a step whose time and processor time (of all its processes) the log
# keeps at its end. The shell's `times` reports what its finished children used; run without a
# subshell, so that they are this shell's children.
timed_step() {
    started=$(date +%s)
    times >"$log.times"
    step "$@"
    times >>"$log.times"
    awk -v wall=$(($(date +%s) - started)) -v step="$1" '
        function seconds(t) { split(t, p, "m"); return p[1] * 60 + p[2] }
        NR == 2 { before = seconds($1) + seconds($2) }
        NR == 4 { after = seconds($1) + seconds($2) }
        END { printf "%s: %d s, %d processor-seconds\n", step, wall, after - before }
    ' "$log.times" | tee -a "$log" >&2
    rm -f "$log.times"
}
