#!/usr/bin/env bash
# Takes the README's screenshot: starts the program on a private Xvfb display
# and grabs its window into screenshot.png.
set -euo pipefail
cd "$(dirname "$0")"
./deps.sh
[ -f build/default/CMakeCache.txt ] || cmake --preset default >/dev/null
cmake --build --preset default >/dev/null
tests/ui/with-xvfb.sh bash -c '
    build/default/app/rangorde & program=$!
    for _ in $(seq 50); do xdotool search --name "breuk naar rangorde" >/dev/null 2>&1 && break; sleep 0.1; done
    sleep 0.5
    import -window "$(xdotool search --name "breuk naar rangorde" | head -n 1)" screenshot.png
    kill $program'
echo "wrote screenshot.png"
