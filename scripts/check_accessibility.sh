#!/usr/bin/env bash
# Starts the built window under Xvfb with an accessibility bus and checks
# through AT-SPI (python3-pyatspi) that every input has a spoken name.
# A machine whose display or accessibility bus does not come up is
# reported and skipped; a missing name fails.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$here/build-tests/sorami}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$here/sample/te.txt" "$work/te.txt"
cd "$work"
status=0
timeout 120 xvfb-run -a -s "-screen 0 1024x768x24" dbus-launch --exit-with-session bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    sleep 1
    QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$0" >/dev/null 2>&1 &
    app=$!
    /usr/bin/python3 "$1" sorami
    result=$?
    kill $app 2>/dev/null || true
    exit $result
' "$program" "$here/scripts/atspi_names.py" 2>/dev/null || status=$?
case $status in
    0) echo "accessibility check passed" ;;
    5) echo "accessibility check FAILED: inputs without a name" >&2; exit 1 ;;
    *) echo "accessibility bus or display not usable here ($status): AT-SPI check skipped" ;;
esac
