#!/usr/bin/env bash
# The installed program as a desktop meets it, from an unpacked package:
# - on X11 (a private Xvfb): the window's class is the desktop entry's
#   StartupWMClass, and the start-up id it was launched with is on its window;
# - on Wayland (a headless weston): the app id is the desktop entry's name and
#   the window's size is fixed (minimum and maximum equal), read from the
#   protocol log;
# - in a Wayland session with XWayland (weston with Xwayland): the window runs
#   on XWayland, at its fixed place, and the title bar weston draws for it
#   has a close button and no maximise button (counted on a screenshot).
# Usage: desktop_test.sh PACKAGE_ROOT
set -uo pipefail
root=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
program=$root/usr/bin/rangorde
entry=$(ls "$root"/usr/share/applications/*.desktop)
appid=$(basename "$entry" .desktop)
scratch=$(mktemp -d)
chmod 700 "$scratch"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
value() { sed -n "s/^$1=//p" "$entry" | head -n 1; }

[ "$(value StartupNotify)" = true ] || fail "the desktop entry does not promise start-up notification"
wmclass=$(value StartupWMClass)

# X11: class and start-up id, as a launcher would start it.
x11=$("$here/../ui/with-xvfb.sh" bash -c '
    DESKTOP_STARTUP_ID=rangorde-test-42 "$1" & program=$!
    window=$(timeout 20 xdotool search --sync --name "breuk naar rangorde conversie" | head -n 1)
    xprop -id "$window" WM_CLASS _NET_STARTUP_ID
    kill $program' x11 "$program" 2>/dev/null)
grep -q "^WM_CLASS(STRING) = \"[^\"]*\", \"$wmclass\"$" <<<"$x11" \
    || fail "the window's class is not the entry's StartupWMClass '$wmclass': $x11"
grep -q '^_NET_STARTUP_ID(UTF8_STRING) = "rangorde-test-42"$' <<<"$x11" \
    || fail "the window does not carry the start-up id it was started with: $x11"

# A headless weston of the test's own; with "xwayland", with Xwayland beside it.
weston_start() {
    local name=$1
    shift
    XDG_RUNTIME_DIR=$scratch weston --debug --backend=headless-backend.so --use-pixman --socket="$name" \
        --width=1024 --height=768 --idle-time=0 "$@" >"$scratch/$name.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do
        [ -S "$scratch/$name" ] && return 0
        sleep 0.1
    done
    fail "weston did not start: $(tail -n 3 "$scratch/$name.log")"
    return 1
}
screenshot() { # socket: the screenshot's path
    (cd "$scratch" && rm -f wayland-screenshot-*.png &&
        XDG_RUNTIME_DIR=$scratch WAYLAND_DISPLAY=$1 timeout 20 weston-screenshooter >/dev/null 2>&1)
    ls "$scratch"/wayland-screenshot-*.png 2>/dev/null | head -n 1
}

# Wayland itself, as a user can choose it.
if weston_start wl-native; then
    (unset DISPLAY; XDG_RUNTIME_DIR=$scratch WAYLAND_DISPLAY=wl-native WAYLAND_DEBUG=1 QT_QPA_PLATFORM=wayland \
        timeout 10 "$program" >/dev/null 2>"$scratch/protocol.log")
    grep -q "set_app_id(\"$appid\")" "$scratch/protocol.log" \
        || fail "the Wayland app id is not '$appid': $(grep -o 'set_app_id([^)]*)' "$scratch/protocol.log")"
    min=$(grep -o 'set_min_size([0-9, ]*)' "$scratch/protocol.log" | tail -n 1 | grep -o '[0-9, ]*[0-9]')
    max=$(grep -o 'set_max_size([0-9, ]*)' "$scratch/protocol.log" | tail -n 1 | grep -o '[0-9, ]*[0-9]')
    [ -n "$min" ] && [ "$min" = "$max" ] && [ "$min" = "630, 228" ] \
        || fail "the Wayland window's size is not fixed at 630, 228: minimum '$min', maximum '$max'"
fi

# A Wayland session with XWayland: the window goes to XWayland by itself.
if weston_start wl-xwayland --xwayland; then
    display=
    for _ in $(seq 100); do
        display=$(grep -o 'listening on display :[0-9]*' "$scratch/wl-xwayland.log" | grep -o ':[0-9]*' | head -n 1)
        [ -n "$display" ] && break
        sleep 0.1
    done
    XDG_RUNTIME_DIR=$scratch WAYLAND_DISPLAY=wl-xwayland WAYLAND_DEBUG=1 DISPLAY=$display \
        "$program" >/dev/null 2>"$scratch/xwayland.log" &
    pids+=($!)
    DISPLAY=$display timeout 20 xdotool search --sync --name "breuk naar rangorde conversie" >/dev/null \
        || fail "with XWayland there the window did not appear on it"
    grep -q 'xdg_toplevel' "$scratch/xwayland.log" && fail "with XWayland there the window still went to Wayland"
    sleep 1
    shot=$(screenshot wl-xwayland)
    if [ -z "$shot" ]; then
        fail "weston-screenshooter made no screenshot"
    else
        # The frame's outer corner is the window's place, 255,124; its title bar
        # is 26 pixels high and the client 630 wide inside borders of 5 or 6.
        buttons=$(/usr/bin/python3 - "$shot" <<'EOF'
import subprocess, sys
path = sys.argv[1]
width, height = map(int, subprocess.run(["identify", "-format", "%w %h", path],
                                        capture_output=True, text=True, check=True).stdout.split())
grey = subprocess.run(["convert", path, "-colorspace", "gray", "-depth", "8", "gray:-"],
                      capture_output=True, check=True).stdout
# A button is a box outlined in dark grey; on the row of its top edge each box
# is one dark run 12 to 40 pixels long. The most boxes side by side on any
# row of the title bar's right end is the number of buttons.
best = 0
for y in range(124, 150):
    runs = run = 0
    for x in range(255 + 641 - 100, 255 + 642):
        if x < width and grey[y * width + x] < 90:
            run += 1
            continue
        runs += 12 <= run <= 40
        run = 0
    best = max(best, runs)
print(best)
EOF
        )
        [ "$buttons" = 1 ] || fail "the title bar on XWayland has $buttons buttons at its end, not only close ($shot)"
        cp "$shot" "${TMPDIR:-/tmp}/desktop_test-xwayland.png" 2>/dev/null
    fi
fi

[ "$failures" -eq 0 ] && echo "desktop checks passed"
exit $((failures > 0))
