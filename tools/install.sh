#!/usr/bin/env bash
# Builds the VST3 plug-in and the snapshot tool and installs the plug-in into
# ~/.vst3. TOVAN_BUILD_DIR: the build folder (default build-release/);
# TOVAN_JOBS: parallel compile jobs (default: every processor).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/deps.sh"
build="${TOVAN_BUILD_DIR:-$root/build-release}"
jobs="${TOVAN_JOBS:-$(nproc)}"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTOVAN_BUILD_TESTS=OFF
cmake --build "$build" --target Tovan470_VST3 tovan_snapshot -j "$jobs"
cmake --install "$build"
echo "Installed: $HOME/.vst3/Tovan 470.vst3"
