#!/usr/bin/env bash
# Sets Sorami up, builds it and runs every test on the offscreen platform;
# then the desktop files and the Debian package are checked, the whole suite
# runs again under AddressSanitizer and UndefinedBehaviorSanitizer, and each
# fuzzer for FUZZ_SECONDS (default 60).
# SORAMI_QUICK=1 runs the plain suite only.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
# A folder of its own, so that the program's build in build/ stays as it is.
SORAMI_PRESET=tests "$here/scripts/setup.sh"
ctest --preset tests -j "$(nproc)"
if [ "${SORAMI_QUICK:-0}" = 1 ]; then
    exit 0
fi
echo "== accessibility"
bash "$here/scripts/check_accessibility.sh"
echo "== packaging"
bash "$here/scripts/check_packaging.sh"
echo "== sanitizer build"
bash "$here/scripts/sanitize.sh"
echo "== fuzzing"
FUZZ_SECONDS=${FUZZ_SECONDS:-60} bash "$here/scripts/fuzz.sh"
