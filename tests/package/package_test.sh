#!/usr/bin/env bash
# Builds the Debian package from a configured, built tree and holds it to
# Debian's tools: lintian, desktop-file-validate, appstreamcli, man; then
# unpacks it into a scratch folder and runs both programs from there.
# Usage: package_test.sh BUILD_DIRECTORY
set -uo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cpack --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 || { cat "$scratch/cpack.log"; exit 1; }
deb=$(ls "$scratch"/out/rangorde_*_amd64.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || { echo "FAIL: cpack made no rangorde_<version>_amd64.deb"; exit 1; }
echo "package: $(basename "$deb")"

# No error and no warning; an override would sit in the package with its reason.
lintian --tag-display-limit 0 "$deb" >"$scratch/lintian.log" 2>&1
grep -v 'running with root privileges' "$scratch/lintian.log"
grep -qE '^(E|W):' "$scratch/lintian.log" && fail "lintian reports errors or warnings"

root="$scratch/root"
dpkg-deb -x "$deb" "$root"
for path in usr/bin/rangorde usr/bin/cwrank usr/share/doc/rangorde/copyright usr/share/doc/rangorde/changelog.gz \
    usr/share/icons/hicolor/32x32/apps/rangorde.png usr/share/icons/hicolor/scalable/apps/rangorde.svg \
    usr/share/man/man1/rangorde.1.gz usr/share/man/man1/cwrank.1.gz; do
    [ -f "$root/$path" ] || fail "missing /$path"
done
depends=$(dpkg-deb -f "$deb" Depends)
grep -q 'fonts-liberation' <<<"$depends" || fail "Depends lacks fonts-liberation"
grep -q 'libflint' <<<"$depends" || fail "Depends lacks FLINT"
grep -q 'libqt6widgets6' <<<"$depends" || fail "Depends lacks what dpkg-shlibdeps finds"

desktop-file-validate "$root"/usr/share/applications/*.desktop || fail "desktop-file-validate"
# The icons as a menu shows them: the PNG 32 pixels square with its ground
# see-through, the SVG a well-formed picture.
icons="$root/usr/share/icons/hicolor"
[ "$(identify -format '%wx%h' "$icons/32x32/apps/rangorde.png")" = 32x32 ] || fail "the PNG icon is not 32x32"
[ "$(convert "$icons/32x32/apps/rangorde.png" -format '%[fx:p{0,31}.a] %[fx:p{16,8}.a]' info:)" = "0 1" ] \
    || fail "the PNG icon's ground is not transparent, or its tree is"
/usr/bin/python3 -c 'import sys, xml.dom.minidom as m; assert m.parse(sys.argv[1]).documentElement.tagName == "svg"' \
    "$icons/scalable/apps/rangorde.svg" || fail "the SVG icon is no SVG"
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml || fail "appstreamcli validate"
for page in "$root"/usr/share/man/man1/*.1.gz; do
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man warns on $(basename "$page"): $warnings"
done

# Hardened and stripped, as Debian builds them. Fortified calls show only
# where a buffer's size is known, so the compile commands are checked for it.
for flag in -D_FORTIFY_SOURCE=2 -fstack-protector-strong; do
    without=$(grep '"command"' "$build/compile_commands.json" | grep -v -e "$flag")
    [ -z "$without" ] || fail "compiled without $flag: $without"
done
for program in "$root"/usr/bin/*; do
    name=$(basename "$program")
    header=$(readelf -h "$program") dynamic=$(readelf -d "$program") segments=$(readelf -l "$program")
    symbols=$(readelf -W --dyn-syms "$program") sections=$(readelf -S "$program")
    grep -q 'Type:.*DYN' <<<"$header" || fail "$name is not position-independent"
    grep -qE 'BIND_NOW|FLAGS_1.*NOW' <<<"$dynamic" || fail "$name lacks bind-now"
    grep -q GNU_RELRO <<<"$segments" || fail "$name lacks relro"
    grep -q __stack_chk_fail <<<"$symbols" || fail "$name lacks the stack protector"
    grep -q '\.symtab' <<<"$sections" && fail "$name is not stripped"
done

# The unpacked programs run.
[ "$("$root/usr/bin/cwrank" 3/5 9)" = $'9\n3/5' ] || fail "unpacked cwrank does not convert"
[ "$("$root/usr/bin/cwrank" --approx --max-denominator 3 0.6)" = $'1/1 0 +4.00e-1\n1/2 1 -1.00e-1\n2/3 5 +6.67e-2' ] \
    || fail "unpacked cwrank --approx does not list"
manual=$(MANWIDTH=80 man -E UTF-8 -l "$root/usr/share/man/man1/cwrank.1.gz" 2>/dev/null)
for words in "--max-denominator N" "ongeldig getal" "limit_denominator"; do
    grep -qF -- "$words" <<<"$manual" || fail "the installed cwrank(1) does not describe '$words'"
done
help=$(unset DISPLAY WAYLAND_DISPLAY; QT_QPA_PLATFORM=xcb "$root/usr/bin/rangorde" --help)
grep -q '^Usage: rangorde' <<<"$help" || fail "rangorde --help needs a display"
version=$(unset DISPLAY WAYLAND_DISPLAY; QT_QPA_PLATFORM=xcb "$root/usr/bin/rangorde" --version)
grep -qx 'rangorde [0-9.]*' <<<"$version" || fail "rangorde --version needs a display"
"$here/../ui/with-xvfb.sh" bash -c '
    "$1" & program=$!
    timeout 20 xdotool search --sync --name "breuk naar rangorde conversie" >/dev/null; found=$?
    kill $program
    exit $found' shown "$root/usr/bin/rangorde" || fail "unpacked rangorde shows no window"

# The desktop's view of the installed program: its class, app id, start-up
# notification and title bar.
"$here/desktop_test.sh" "$root" || fail "desktop checks"

# One maintainer: the package's control data and its changelog.
maintainer=$(dpkg-deb -f "$deb" Maintainer)
zcat "$root/usr/share/doc/rangorde/changelog.gz" | grep -qF -- " -- $maintainer  " \
    || fail "the changelog is signed by another maintainer than '$maintainer'"

[ "$failures" -eq 0 ] && echo "package checks passed"
exit $((failures > 0))
