#!/usr/bin/env bash
# Sets Sorami up, builds it and runs every test on the offscreen platform.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
BUILD_TYPE=Debug "$here/scripts/setup.sh"
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure --no-tests=error -j "$(nproc)"
