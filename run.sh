#!/usr/bin/env bash
# Builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")"
./deps.sh
[ -f build/default/CMakeCache.txt ] || cmake --preset default >/dev/null
cmake --build --preset default
if [ ! -x build/default/app/rangorde ]; then
    echo "The engine is built and tested, but the window is not there yet." >&2
    exit 1
fi
exec build/default/app/rangorde "$@"
