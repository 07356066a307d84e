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

# timed_step STEP COMMAND...: a step whose wall and processor time the log keeps (timed.sh).
timed_step() {
    "$scripts/timed.sh" "$log" "$1" "$scripts/logged.sh" "$log" "$@"
}
