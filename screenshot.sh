#!/usr/bin/env bash
# Takes the README's screenshots: starts the program on a private Xvfb display
# and grabs its window into screenshot.png; then types 3/5, opens the tree
# window with Ctrl+B at 800x409 (its size below the main window on a 1024x768
# screen) and grabs it into screenshot-tree.png, and its whole rows 0 to 5 at
# 1280x800 into screenshot-rows.png, and rows 0 to 10 at 800x600 into
# screenshot-rows10.png, and the lesson at its third step at 1024x600 into
# screenshot-lesson.png; then on a 1920x1080 screen the presentation (F11)
# at 3/5 into screenshot-presentation.png; and the Farey view of F_5 at 3/5,
# at 800x600, into screenshot-farey.png. With a folder as its argument it also
# grabs every first view a class meets into it: 3/5, 64/1 with ranks, whole
# rows 5 and 10, each at 800x409, 800x600 and 1280x800 (tree-SIZE-WHAT.png).
set -euo pipefail
cd "$(dirname "$0")"
all=${1:-}
./deps.sh
[ -f build/default/CMakeCache.txt ] || cmake --preset default >/dev/null
cmake --build --preset default --target rangorde >/dev/null
[ -z "$all" ] || mkdir -p "$all"
# shot SIZE NOM DENOM RANKS ROWS FILE: the tree window as the keys leave it.
XVFB_SCREEN=1920x1200x24 ALL="$all" tests/ui/with-xvfb.sh bash -c '
    set -eu
    shot() {
        build/default/app/rangorde & program=$!
        main=$(timeout 20 xdotool search --sync --name "breuk naar rangorde" | head -n 1)
        sleep 0.5
        [ "$6" != screenshot.png ] || { import -window "$main" screenshot.png; kill $program; wait $program || true; return; }
        xdotool windowfocus --sync "$main" type --delay 30 "$2"
        xdotool key Tab type --delay 30 "$3"
        xdotool key ctrl+b
        tree=$(timeout 20 xdotool search --sync --name "Calkin-Wilf-boom" | head -n 1)
        xdotool windowmove --sync "$tree" 0 0 windowsize --sync "$tree" ${1/x/ }
        sleep 0.3
        xdotool windowfocus --sync "$main" key F6 # into the picture
        sleep 0.3
        xdotool key Tab Tab Tab # past the strip and the order, to "rangorde"
        [ "$4" = 0 ] || xdotool key space
        xdotool key Tab # "hele rijen"
        if [ "$5" != 0 ]; then
            xdotool key space Tab ctrl+a type "$5"
            xdotool key Return
        fi
        xdotool key F6 F6 # to the main window and back into the picture
        sleep 0.8
        import -window "$tree" "$6"
        kill $program; wait $program || true
    }
    # lesson SIZE FILE: 3/5 in the lesson step by step, at its last step.
    lesson() {
        build/default/app/rangorde & program=$!
        main=$(timeout 20 xdotool search --sync --name "breuk naar rangorde" | head -n 1)
        sleep 0.5
        xdotool windowfocus --sync "$main" type --delay 30 3
        xdotool key Tab type --delay 30 5
        xdotool key ctrl+b
        tree=$(timeout 20 xdotool search --sync --name "Calkin-Wilf-boom" | head -n 1)
        xdotool windowmove --sync "$tree" 0 0 windowsize --sync "$tree" ${1/x/ }
        sleep 0.3
        xdotool windowfocus --sync "$main" key F6 # into the picture
        sleep 0.3
        xdotool key ctrl+l space space space
        sleep 0.8
        import -window "$tree" "$2"
        kill $program; wait $program || true
    }
    shot - - - 0 0 screenshot.png
    lesson 1024x600 screenshot-lesson.png
    shot 800x409 3 5 0 0 screenshot-tree.png
    shot 1280x800 3 5 0 5 screenshot-rows.png
    shot 800x600 3 5 0 10 screenshot-rows10.png
    if [ -n "$ALL" ]; then
        for size in 800x409 800x600 1280x800; do
            shot $size 3 5 0 0 "$ALL/tree-$size-3_5.png"
            shot $size 64 1 1 0 "$ALL/tree-$size-64_1-ranks.png"
            shot $size 3 5 0 5 "$ALL/tree-$size-rows5.png"
            shot $size 3 5 0 10 "$ALL/tree-$size-rows10.png"
        done
    fi'
# The program started, 3/5 typed and the tree window opened (program, main
# and tree named), for the shots below.
open='
    build/default/app/rangorde & program=$!
    main=$(timeout 20 xdotool search --sync --name "breuk naar rangorde" | head -n 1)
    sleep 0.5
    xdotool windowfocus --sync "$main" type --delay 30 3
    xdotool key Tab type --delay 30 5
    xdotool key ctrl+b
    tree=$(timeout 20 xdotool search --sync --name "Calkin-Wilf-boom" | head -n 1)'
# The presentation: 3/5, F6 into the picture, F11, the whole screen grabbed.
XVFB_SCREEN=1920x1080x24 OPEN="$open" tests/ui/with-xvfb.sh bash -c '
    set -eu
    eval "$OPEN"
    sleep 0.3
    xdotool windowfocus --sync "$main" key F6 # into the picture
    sleep 0.3
    xdotool key F11
    sleep 0.8
    import -window root screenshot-presentation.png
    kill $program; wait $program || true'
# The Farey view: 3/5, F6 into the picture, back to its button, Space.
XVFB_SCREEN=1920x1200x24 OPEN="$open" tests/ui/with-xvfb.sh bash -c '
    set -eu
    eval "$OPEN"
    xdotool windowmove --sync "$tree" 0 0 windowsize --sync "$tree" 800 600
    sleep 0.3
    xdotool windowfocus --sync "$main" key F6 # into the picture
    sleep 0.3
    xdotool key shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab space
    sleep 0.8
    import -window "$tree" screenshot-farey.png
    kill $program; wait $program || true'
echo "wrote screenshot.png, screenshot-tree.png, screenshot-rows.png, screenshot-rows10.png, screenshot-lesson.png, screenshot-presentation.png and screenshot-farey.png${all:+, and the first views in $all}"
