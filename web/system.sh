#!/bin/sh
# Runs a command in a Debian 13 (trixie) system with the packages of web/packages.txt: the browser
# build needs trixie's emscripten and Qt 6.8, which Debian 12 does not have. On Debian 13 the
# command runs on this machine itself, after installing whatever of the list is missing. On another
# release it runs in a minimal trixie system that debootstrap makes once in the cache folder
# ($ZELMORA_CACHE, or ~/.cache/zelmora) and that later runs reuse: making it and installing
# emscripten, Qt and Chromium into it takes about 5 minutes on two cores (1 for debootstrap, 4 for
# apt) and 3.5 GB, entering it a tenth of a second. The system is brought up to date with apt
# when it is more than a week old, and the packages are installed again when the list changes. The source tree and the cache folder are bind-mounted
# into it at the paths they have here, so that a build in the cache (Qt's) outlives each run and
# every path means the same inside and out.
# Each run has mount and process namespaces of its own: its mounts vanish with it, and whatever it
# leaves running (a web server, a browser) is ended when the command returns.
# What debootstrap and apt-get print goes to $ZELMORA_LOG (build-web/system.log); the terminal
# shows one line per step, and the end of the log of a failed step.
# Usage: system.sh COMMAND [ARGUMENT...]   (as root on Debian 12; runs in the current folder when
#        it is inside the source tree or the cache, else in the source tree)
set -eu

if [ $# -eq 0 ]; then
    echo "usage: $0 COMMAND [ARGUMENT...]" >&2
    exit 2
fi
here=$(cd "$(dirname "$0")" && pwd -P)
root=$(dirname "$here")
scripts=$root/scripts
dist=trixie
list=$here/packages.txt
cache=${ZELMORA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zelmora}
log=${ZELMORA_LOG:-$root/build-web/system.log}
mkdir -p "$cache" "$(dirname "$log")"
cache=$(cd "$cache" && pwd -P)
step() { "$scripts/logged.sh" "$log" "$@"; }
packages=$(grep -v -e '^#' -e '^[[:space:]]*$' "$list")
case $(pwd -P)/ in
    "$root"/* | "$cache"/*) workdir=$(pwd -P) ;;
    *) workdir=$root ;;
esac

# Debian 13 itself: the list's packages on this machine, then the command as it is.
if [ "$(. /etc/os-release && echo "${VERSION_CODENAME:-}")" = "$dist" ]; then
    as_root=""
    [ "$(id -u)" -eq 0 ] || as_root=sudo
    missing=""
    for p in $packages; do
        case $(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true) in
            *"install ok installed"*) ;;
            *) missing="$missing $p" ;;
        esac
    done
    if [ -n "$missing" ]; then
        echo "system: installing$missing" >&2
        step "system: apt-get update" $as_root apt-get update
        step "system: apt-get install" $as_root env DEBIAN_FRONTEND=noninteractive \
            apt-get install -y --no-install-recommends $missing
    fi
    cd "$workdir"
    ZELMORA_CACHE=$cache ZELMORA_WEB_SYSTEM=1 exec "$@"
fi

if [ "$(id -u)" -ne 0 ]; then
    echo "system: a $dist system needs root (debootstrap, mount and chroot)" >&2
    exit 1
fi
. "$scripts/aptsources.sh"
if [ -z "$mirror" ]; then
    echo "system: found no Debian mirror in this machine's apt sources" >&2
    exit 1
fi
for tool in debootstrap unshare flock; do
    if ! command -v "$tool" >/dev/null; then
        echo "system: $tool is missing (debootstrap is in scripts/packages.txt)" >&2
        exit 1
    fi
done

system=$cache/debian-$dist
stamp=$system/.zelmora-system
# What the system was made from: a change of mirror or of the list installs the list again.
wanted=$(printf '%s\n%s\n%s\n' "$mirror" "$security" "$packages" | sha256sum | cut -c1-16)

# Runs a command in the system, in a mount namespace (its own /proc, /sys, /dev, /run, /tmp and the
# two bind mounts) and a process namespace whose processes all end when the command does.
enter='
    system=$1 root=$2 cache=$3 workdir=$4
    shift 4
    mkdir -p "$system$root" "$system$cache"
    mount -t proc proc "$system/proc"
    mount -t sysfs sysfs "$system/sys"
    mount --rbind /dev "$system/dev"
    mount -t tmpfs tmpfs "$system/run"
    mount -t tmpfs tmpfs "$system/tmp"
    mount --bind "$root" "$system$root"
    mount --bind "$cache" "$system$cache"
    exec chroot "$system" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
        LANG=C.UTF-8 TERM="${TERM:-dumb}" ZELMORA_CACHE="$cache" ZELMORA_WEB_SYSTEM=1 \
        ${JOBS:+JOBS=$JOBS} ${ZELMORA_LOG:+ZELMORA_LOG=$ZELMORA_LOG} \
        sh -c "cd \"\$0\" && exec \"\$@\"" "$workdir" "$@"
'
in_system() {
    unshare --mount --propagation private --pid --fork \
        sh -c "$enter" sh "$system" "$root" "$cache" "$workdir" "$@"
}
# Making, updating or installing takes the lock alone; running a command shares it, so that the
# system is never changed under a build that uses it.
exec 9>"$cache/debian-$dist.lock"
flock -s 9
if [ ! -f "$stamp" ] || [ "$(cat "$stamp")" != "$wanted" ] ||
    [ -n "$(find "$stamp" -mtime +7)" ]; then
    flock -x 9
    echo "system.sh, $(date '+%Y-%m-%d %H:%M:%S')" >>"$log"
    if [ ! -d "$system" ]; then
        # Made beside its place and moved there whole, so that an interrupted debootstrap never
        # leaves a half system to be taken for a whole one.
        rm -rf --one-file-system "$system" "$system.new"
        echo "system: a minimal Debian $dist system in $system (from $mirror)" >&2
        "$scripts/timed.sh" "$log" debootstrap "$scripts/logged.sh" "$log" "system: debootstrap" \
            debootstrap --variant=minbase "$dist" "$system.new" "$mirror"
        {
            echo "deb $mirror $dist main"
            echo "deb $mirror $dist-updates main"
            [ -n "$security" ] && echo "deb $security $dist-security main"
        } >"$system.new/etc/apt/sources.list"
        # Services that a package's installation would start have no place in a build system.
        printf '#!/bin/sh\nexit 101\n' >"$system.new/usr/sbin/policy-rc.d"
        chmod +x "$system.new/usr/sbin/policy-rc.d"
        mv "$system.new" "$system"
    fi
    cp /etc/resolv.conf "$system/etc/resolv.conf" 2>/dev/null || true
    echo "system: updating the $dist system and installing web/packages.txt" \
        "($(echo "$packages" | wc -l) packages)" >&2
    "$scripts/timed.sh" "$log" "apt-get update and install" \
        "$scripts/logged.sh" "$log" "system: apt-get install" \
        unshare --mount --propagation private --pid --fork \
        sh -c "$enter" sh "$system" "$root" "$cache" "$root" sh -c '
        export DEBIAN_FRONTEND=noninteractive
        apt-get update &&
        apt-get -y dist-upgrade &&
        apt-get install -y --no-install-recommends "$@" &&
        apt-get autoremove -y --purge &&
        apt-get clean
    ' sh $packages
    echo "$wanted" >"$stamp"
    flock -s 9
fi

# The lock stays shared until the command ends: the namespace's processes hold file 9 open.
cp /etc/resolv.conf "$system/etc/resolv.conf" 2>/dev/null || true
in_system "$@"
