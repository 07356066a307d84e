#!/bin/sh
# The portable zip: unpacked into a folder of its own, it holds exactly what the program loads
# (every library that a program, library or plugin in it imports is in it or is Windows' own, and
# every library in it is imported by one of them), and the program runs from there, without
# installing, until its menu shows. Run by ctest inside windows/test.sh, under Wine.
# Usage: test-portable.sh BUILD VERSION
set -eu
build=$1 version=$2
zip=$build/zelmora-$version-x64-portable.zip
fail() {
    printf 'test-portable: %s\n' "$*" >&2
    exit 1
}
[ -f "$zip" ] || fail "no $zip: make windows builds it"
work=$(mktemp -d "$build/portable.XXXXXX")
trap 'rm -rf "$work"' EXIT
unzip -q "$zip" -d "$work"
folder=$work/Zelmora
[ -f "$folder/zelmora.exe" ] || fail "the zip has no Zelmora/zelmora.exe"

# Windows' own libraries, as the Wine prefix has them, in lower case.
system=$(ls "$WINEPREFIX/drive_c/windows/system32" | tr 'A-Z' 'a-z')
shipped=$(cd "$folder" && find . -iname '*.dll' | sed 's|^\./||' | sort)
imported=""
for binary in $(cd "$folder" && find . -iname '*.exe' -o -iname '*.dll' | sort); do
    for library in $(x86_64-w64-mingw32-objdump -p "$folder/$binary" |
        sed -n 's/^[[:space:]]*DLL Name: //p'); do
        lower=$(echo "$library" | tr 'A-Z' 'a-z')
        imported="$imported $lower"
        case $lower in
            # API sets: names that Windows itself resolves to its own libraries.
            api-ms-win-* | ext-ms-win-*) continue ;;
        esac
        [ -f "$folder/$library" ] || echo "$system" | grep -qx "$lower" ||
            fail "$binary imports $library, which is neither in the folder nor Windows' own"
    done
done
for library in $shipped; do
    case $library in
        platforms/*) ;;  # loaded by Qt, not imported
        *) echo "$imported" | tr ' ' '\n' | grep -qx "$(echo "$library" | tr 'A-Z' 'a-z')" ||
            fail "$library is shipped but nothing imports it" ;;
    esac
done

status=0
ZELMORA_STARTUP_TRACE=exit timeout 120 wine "Z:$folder/zelmora.exe" 2>"$work/trace" || status=$?
grep -q '^zelmora-trace menu-shown ' "$work/trace" ||
    { cat "$work/trace" >&2; fail "the unpacked program showed no menu (exit status $status)"; }
echo "test-portable: $(echo "$shipped" | wc -l) libraries, each loaded; the program ran from" \
    "the unpacked zip ($(du -k "$zip" | cut -f1) KiB)"
