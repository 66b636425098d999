#!/usr/bin/env bash
# Builds and runs every test, in the sanitizer build and in the normal one.
set -uo pipefail
cd "$(dirname "$0")"
./deps.sh || exit 1

status=0
for preset in sanitize default; do
    if [ ! -f "build/$preset/CMakeCache.txt" ]; then
        cmake --preset "$preset" >/dev/null || exit 1
    fi
    cmake --build --preset "$preset" || exit 1
done
ctest --preset sanitize || status=1
ctest --preset default || status=1
exit $status
