#!/usr/bin/env bash
# Builds and runs every test: the sanitizer build, the fuzz targets (a bounded
# search each) and the normal build.
set -uo pipefail
cd "$(dirname "$0")"
./deps.sh || exit 1

presets=(sanitize fuzz default)
status=0
failedbuilds=()
for preset in "${presets[@]}"; do
    if [ ! -f "build/$preset/CMakeCache.txt" ]; then
        cmake --preset "$preset" >/dev/null || exit 1
    fi
    cmake --build --preset "$preset" || exit 1
done
for preset in "${presets[@]}"; do
    ctest --preset "$preset" || { status=1; failedbuilds+=("build/$preset"); }
done
# The reasons again at the end, where a reader of the log's tail sees them.
[ $status -eq 0 ] || tests/failures.sh "${failedbuilds[@]}"
exit $status
