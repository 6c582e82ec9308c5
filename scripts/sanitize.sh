#!/usr/bin/env bash
# Builds everything with AddressSanitizer (leaks included) and Undefined-
# BehaviorSanitizer into build-asan and runs the whole test suite there.
# Any sanitizer report fails the test that made it.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${ASAN_BUILD_DIR:-$here/build-asan}

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSORAMI_SANITIZE=ON >/dev/null
cmake --build "$build" -j "$(nproc)"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
if [ -s "$here/scripts/lsan.supp" ]; then
    export LSAN_OPTIONS=suppressions=$here/scripts/lsan.supp:print_suppressions=0
fi
ctest --test-dir "$build" --output-on-failure --no-tests=error -j "$(nproc)"
