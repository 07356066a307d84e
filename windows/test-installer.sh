#!/bin/sh
# The installer as a school's IT staff use it, under Wine: installed silently for all users, the
# installed program started from Program Files on the Windows platform until its menu shows, an
# area calculator opened from the keyboard and given a measure, and the installer removed
# silently again, leaving no file, shortcut or "Apps & features" entry behind. Screenshots of the
# menu, the About box and the calculator with its answer are kept in BUILD/screenshots/.
# Run by ctest inside windows/test.sh (the Wine prefix and the virtual display are its).
# Usage: test-installer.sh BUILD VERSION
set -eu
build=$1 version=$2
msi=$build/zelmora-$version-x64.msi
windows_msi=$(winepath -w "$msi")
shots=$build/screenshots
drive=$WINEPREFIX/drive_c
installed="$drive/Program Files/Zelmora"
# Windows puts a per-machine installation's shortcut in the Start menu of all users; Wine's
# installer puts it in the installing user's. The installer asks for the first (checked below).
shortcuts="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Zelmora.lnk
$drive/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Zelmora.lnk"
product=$(msiinfo export "$msi" Property | tr -d '\r' | sed -n 's/^ProductCode\t//p')
uninstall="HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$product"
fail() {
    printf 'test-installer: %s\n' "$*" >&2
    exit 1
}
[ -f "$msi" ] || fail "no $msi: make windows builds it"
# For all users, with a shortcut in the Start menu and a code that later versions upgrade.
msiinfo export "$msi" Property | grep -q '^ALLUSERS	1' || fail "the installer is not for all users"
msiinfo export "$msi" Shortcut | grep -q '^StartMenuShortcut	ProgramMenuFolder	Zelmora	' ||
    fail "the installer has no Start-menu shortcut \"Zelmora\""
msiinfo export "$msi" Upgrade | grep -q "WIX_UPGRADE_DETECTED" || fail "the installer has no upgrade code"
# "Apps & features" shows the product's icon, which Windows Installer keeps with the product.
msiinfo export "$msi" Property | grep -q '^ARPPRODUCTICON	zelmora.ico' &&
    msiinfo streams "$msi" | grep -q '^Icon.zelmora.ico' || fail "the installer names no icon for \"Apps & features\""
msiinfo export "$msi" CustomAction | tail -n +4 | grep -q . && fail "the installer runs actions of its own"
mkdir -p "$shots"
# A run that failed half way may have left the program installed, or running: both go first, and
# so they go when this run fails.
clean_up() {
    wine taskkill /f /im zelmora.exe >/dev/null 2>&1 || true
    if [ -e "$installed" ]; then
        wine msiexec /x "$windows_msi" /qn /norestart >/dev/null 2>&1 || true
    fi
}
clean_up
trap 'status=$?; [ "$status" -eq 0 ] || clean_up; exit "$status"' EXIT
# What Wine keeps of its own and changes by itself: the registry, the installer's cache and
# temporary files, logs.
files_of_the_prefix() {
    find "$drive" -type f | grep -v -e "^$drive/windows/" -e '/Temp/' -e '/AppData/Local/' | sort
}
before=$(files_of_the_prefix)

echo "test-installer: msiexec /i $(basename "$msi") ALLUSERS=1 /qn /norestart"
wine msiexec /i "$windows_msi" ALLUSERS=1 /qn /norestart || fail "msiexec /i ended with $?"
for file in zelmora.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll \
    translations/qtbase_es.qm qt.conf manual/zelmora-help.html; do
    [ -f "$installed/$file" ] || fail "not installed: Program Files/Zelmora/$file"
done
shortcut=$(echo "$shortcuts" | while read -r path; do [ -f "$path" ] && echo "$path"; done)
[ -n "$shortcut" ] || fail "no Start-menu shortcut Zelmora.lnk"
entry=$(wine reg query "$uninstall" 2>/dev/null | tr -d '\r')
for value in 'DisplayName.*Zelmora' 'Publisher.*Quimbel' "DisplayVersion.*$version"; do
    printf '%s\n' "$entry" | grep -q "$value" || fail "\"Apps & features\" lacks $value: $entry"
done

# The installed program on the Windows platform, with a window manager as on a desktop.
# wait_for WHAT SECONDS COMMAND...: runs the command until it prints something and succeeds, and
# passes on what it printed; when the deadline comes first, the test fails saying WHAT did not
# happen. Every wait of the test goes through it, so that none depends on a fixed pause.
wait_for() {
    what=$1 seconds=$2
    shift 2
    deadline=$(($(date +%s) + seconds))
    while :; do
        if out=$("$@" 2>/dev/null) && [ -n "$out" ]; then
            printf '%s\n' "$out"
            return 0
        fi
        [ "$(date +%s)" -lt "$deadline" ] || fail "$what within $seconds s"
        sleep 0.2
    done
}
# The visible window whose title matches, other than the one given.
window_named() {
    xdotool search --onlyvisible --name "$1" | grep -vx "${2:-none}" | head -n 1
}
# The colours that one window shows of those given, when it shows them all: its own pixels, as
# the program drew them. Under Wine 8 on Xvfb with openbox, a tool window that is never moved
# after it comes up shows black on the screen, though its pixels in X are right (see
# docs/windows.md); the screen is kept beside them.
shows_colours() {
    window=$1
    shift
    colours=$(xwd -id "$window" -silent | convert xwd:- -format %c histogram:info:-)
    for colour in "$@"; do
        printf '%s\n' "$colours" | grep -qF "$colour" || return 1
    done
    echo "$window"
}
shot() {
    xwd -root -silent | convert xwd:- "$shots/$1.png"
}
window_shot() {
    xwd -id "$2" -silent | convert xwd:- "$shots/$1.png"
    shot "screen-$1"
}
openbox >/dev/null 2>&1 &
wm=$!
trace=$build/installed-program.log
ZELMORA_STARTUP_TRACE=1 wine "C:\\Program Files\\Zelmora\\zelmora.exe" 2>"$trace" &
program=$!
wait_for "the installed program showed no menu" 60 grep '^zelmora-trace menu-shown ' "$trace" >/dev/null
menu=$(wait_for "the menu is not on the screen" 20 window_named '^ZELMORA$') || exit 1
# The menu's dark status strip is drawn.
wait_for "the menu drew nothing" 20 shows_colours "$menu" '(20,20,20)' >/dev/null
shot menu
# A window of fixed size offers no maximise: the window manager is allowed no such action (openbox
# still draws its button, which then does nothing).
xprop -id "$menu" _NET_WM_ALLOWED_ACTIONS | grep -q MAXIMIZE && fail "the menu offers to be maximised"
# "!", the last stop of the menu's Tab chain, shows Windows' own About box; Enter closes it.
xdotool windowactivate --sync "$menu" key shift+Tab Return
about=$(wait_for "\"!\" showed no About box" 20 window_named 'Zelmora' "$menu") || exit 1
shot about
xdotool windowactivate --sync "$about" key Return
wait_for "the About box did not close" 20 sh -c "xdotool search --onlyvisible --name Zelmora | grep -qx '$about' || echo closed" >/dev/null
# The figures picture comes first in the Tab chain: Enter opens its pop-up, whose second item is
# "Área".
xdotool windowactivate --sync "$menu" key Tab Return
xdotool key Down Down Return
# The title "CALCULANDO ÁREA" is matched without its "Á": under Wine 10, xdotool finds no window
# by it, though it reads the window's name with the "Á" as it should.
area=$(wait_for "no area calculator came up" 20 window_named '^CALCULANDO .*REA$') || exit 1
# The calculator drew itself on the Windows platform: its red button and its yellow answer box.
wait_for "the area calculator shows no red button and yellow answer box" 20 \
    shows_colours "$area" '(250,40,40)' '(255,255,192)' >/dev/null
window_shot area-open "$area"
# Each key changes what the window shows: the measure typed, then the answer.
changed_from() {
    xwd -id "$area" -silent | convert xwd:- "$shots/now.png" &&
        [ "$(compare -metric AE "$1" "$shots/now.png" null: 2>&1)" != 0 ] && echo changed
}
xdotool windowactivate --sync "$area" type 3
wait_for "the area calculator did not show the 3 typed" 20 changed_from "$shots/area-open.png" >/dev/null
mv "$shots/now.png" "$shots/area-typed.png"
xdotool key Return
wait_for "the area calculator gave no answer" 20 changed_from "$shots/area-typed.png" >/dev/null
rm -f "$shots/now.png" "$shots/area-typed.png"
window_shot area-answer "$area"
wine taskkill /f /im zelmora.exe >/dev/null 2>&1 || true
wait $program 2>/dev/null || true
kill $wm 2>/dev/null || true

echo "test-installer: msiexec /x $(basename "$msi") /qn"
wine msiexec /x "$windows_msi" /qn /norestart || fail "msiexec /x ended with $?"
[ ! -e "$installed" ] || fail "removing left $(find "$installed" | head -n 5)"
[ ! -e "$shortcut" ] || fail "removing left the shortcut"
wine reg query "$uninstall" 2>/dev/null | grep -q Quimbel &&
    fail "removing left the \"Apps & features\" entry"
files_of_the_prefix >"$build/prefix-after.txt"
printf '%s\n' "$before" >"$build/prefix-before.txt"
left=$(comm -13 "$build/prefix-before.txt" "$build/prefix-after.txt")
[ -z "$left" ] || fail "files that were not there before: $left"
echo "test-installer: installed, showed its menu, its About box and an area calculator, and was removed" \
    "($(du -k "$msi" | cut -f1) KiB installer)"
