#!/usr/bin/env bash
# Builds everything with AddressSanitizer (leaks included) and Undefined-
# BehaviorSanitizer into build-asan and runs the whole test suite there.
# Any sanitizer report fails the test that made it.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"

cmake --preset asan >/dev/null
cmake --build --preset asan -j "$(nproc)"

if [ -s "$here/scripts/lsan.supp" ]; then
    export LSAN_OPTIONS=suppressions=$here/scripts/lsan.supp:print_suppressions=0
fi
ctest --preset asan -j "$(nproc)"
