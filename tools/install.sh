#!/usr/bin/env bash
# Builds the VST3 plug-in and installs it into ~/.vst3.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/deps.sh"
build="${TOVAN_BUILD_DIR:-$root/build-release}"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTOVAN_BUILD_TESTS=OFF
cmake --build "$build" --target Tovan470_VST3 -j "$(nproc)"
cmake --install "$build"
echo "Installed: $HOME/.vst3/Tovan 470.vst3"
