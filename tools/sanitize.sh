#!/usr/bin/env bash
# Builds the unit suite, the host suite (with the VST3 module it loads), the
# concurrency tests and the editor's audio tests under ThreadSanitizer and
# under AddressSanitizer with UBSan, and runs them; any finding fails the run.
# Usage: tools/sanitize.sh [thread] [address]   (both when none is given)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/deps.sh" --sanitizers

kinds=("$@")
[ ${#kinds[@]} -eq 0 ] && kinds=(thread address)

jobs="$(nproc)"
[ "$jobs" -gt 8 ] && jobs=8
# Findings end the program at once with a non-zero status.
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1"
export ASAN_OPTIONS="halt_on_error=1 detect_stack_use_after_return=1 strict_string_checks=1"
export UBSAN_OPTIONS="halt_on_error=1 print_stacktrace=1"

build_dir() { echo "${TOVAN_BUILD_DIR:-$root/build}-$1"; }

# Optimised with NDEBUG, so the framework's debug assertions stay quiet, and
# with frame pointers and debug lines for readable reports. Only what the runs
# below need is built (no benchmarks, no artwork tools), and both builds run
# at once: each spends much of its time in a few large framework files.
build() {
    local build
    build="$(build_dir "$1")"
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOVAN_SANITIZE="$1" -DTOVAN_BUILD_TESTS=ON \
        -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g -DNDEBUG" >/dev/null
    cmake --build "$build" -j "${TOVAN_JOBS:-$(nproc)}" \
        --target tovan_test_programs >"$build/sanitize-build.log" 2>&1 \
        || { tail -n 50 "$build/sanitize-build.log"; return 1; }
}

pids=()
# A build still running when the script stops early goes with it.
trap 'kill "${pids[@]}" 2>/dev/null || true' EXIT
for kind in "${kinds[@]}"; do
    echo "== $kind: building in $(build_dir "$kind")"
    build "$kind" &
    pids+=($!)
done

run_tests() {
    xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
        ctest --test-dir "$1" --output-on-failure --no-tests=error --timeout 900 -j "$jobs" "${@:2}"
}

# Every run goes to its end; any finding fails the whole.
failed=()
for i in "${!kinds[@]}"; do
    kind="${kinds[$i]}"
    # The first build's suites run while the other build still compiles.
    wait "${pids[$i]}"
    echo "== $kind: unit and host suites, concurrency and editor audio tests"
    run_tests "$(build_dir "$kind")" -L 'unit|host' || failed+=("$kind: unit and host suites")
    run_tests "$(build_dir "$kind")" -R '^(StateThreads|PresetLoadAudio)\.' || failed+=("$kind: concurrency and editor audio tests")
done

if [ ${#failed[@]} -gt 0 ]; then
    printf 'Sanitizer findings in: %s\n' "${failed[@]}"
    exit 1
fi
