#!/usr/bin/env bash
# Takes the README's screenshots: starts the program on a private Xvfb display
# and grabs its window into screenshot.png; then types 3/5, opens the tree
# window with Ctrl+B, switches its ranks on and grabs it into
# screenshot-tree.png, and then its whole rows into screenshot-rows.png.
set -euo pipefail
cd "$(dirname "$0")"
./deps.sh
[ -f build/default/CMakeCache.txt ] || cmake --preset default >/dev/null
cmake --build --preset default --target rangorde >/dev/null
XVFB_SCREEN=1800x1000x24 tests/ui/with-xvfb.sh bash -c '
    build/default/app/rangorde & program=$!
    main=$(timeout 20 xdotool search --sync --name "breuk naar rangorde" | head -n 1)
    sleep 0.5
    import -window "$main" screenshot.png
    xdotool windowfocus --sync "$main" type --delay 40 3
    xdotool key Tab type --delay 40 5
    xdotool key ctrl+b
    tree=$(timeout 20 xdotool search --sync --name "Calkin-Wilf-boom" | head -n 1)
    sleep 0.5
    eval "$(xdotool getwindowgeometry --shell "$tree")"
    xdotool mousemove $((X + 285)) $((Y + 22)) click 1 # the "rangorde" check box
    sleep 0.5
    import -window "$tree" screenshot-tree.png
    xdotool mousemove $((X + 338)) $((Y + 22)) click 1 # the "hele rijen" check box
    sleep 0.5
    import -window "$tree" screenshot-rows.png
    kill $program'
echo "wrote screenshot.png, screenshot-tree.png and screenshot-rows.png"
