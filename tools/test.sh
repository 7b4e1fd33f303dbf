#!/usr/bin/env bash
# Builds everything and runs every test; GUI tests run on a virtual display.
# TOVAN_BUILD_DIR: the build folder (default build/); TOVAN_JOBS: parallel
# compile jobs and test processes (default: every processor, at most 8 tests).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/deps.sh"
build="${TOVAN_BUILD_DIR:-$root/build}"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTOVAN_BUILD_TESTS=ON
cmake --build "$build" -j "${TOVAN_JOBS:-$(nproc)}"
jobs="${TOVAN_JOBS:-$(nproc)}"
[ -z "${TOVAN_JOBS:-}" ] && [ "$jobs" -gt 8 ] && jobs=8
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
    ctest --test-dir "$build" --output-on-failure --no-tests=error --timeout 600 -j "$jobs"
