#!/usr/bin/env bash
# Starts the built window under Xvfb with an accessibility bus and checks
# through AT-SPI (python3-pyatspi) that every input has a spoken name.
# Only a machine whose accessibility bus cannot start skips the check. A
# window that never appears, a program that ends or crashes before the
# check is done, and a missing name fail. Without an argument the check is
# first seen to fail for a program that shows no window (/bin/false), then
# run for build-tests/sorami; with one it checks that program only.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$here/sample/te.txt" "$work/te.txt"

# Exit status: 0 passed, 1 failed, 2 skipped (no accessibility bus).
check() {
    local program=$1 status=0
    if ! [ -x "$program" ] || [ -d "$program" ]; then
        echo "accessibility check FAILED: $program is not a program" >&2
        return 1
    fi
    # Inside: 10 the accessibility bus did not start; otherwise the status
    # of scripts/atspi_names.py.
    (cd "$work" && timeout 120 xvfb-run -a -s "-screen 0 1024x768x24" dbus-launch --exit-with-session bash -c '
        /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
        # The bus is up when the session bus gives its address and it answers.
        address=
        for _ in $(seq 50); do
            address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
                          org.a11y.Bus.GetAddress 2>/dev/null | tr -d "[:space:]") || address=
            [ -z "$address" ] || break
            sleep 0.1
        done
        [ -n "$address" ] || exit 10
        dbus-send --bus="$address" --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.GetId >/dev/null 2>&1 || exit 10
        QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$0" >program.log 2>&1 &
        app=$!
        result=0
        /usr/bin/python3 "$1" sorami "$app" || result=$?
        if [ "$result" = 6 ]; then
            status=0
            wait "$app" || status=$?
            echo "atspi: the program ended with status $status"
        fi
        kill "$app" 2>/dev/null || true
        exit "$result"
    ' "$program" "$here/scripts/atspi_names.py") || status=$?
    case $status in
        0) echo "accessibility check passed"; return 0 ;;
        10) echo "accessibility bus not usable here: AT-SPI check skipped"; return 2 ;;
        5) echo "accessibility check FAILED: inputs without a name" >&2 ;;
        3) echo "accessibility check FAILED: the window never appeared" >&2 ;;
        6) echo "accessibility check FAILED: the program ended or crashed" >&2 ;;
        124) echo "accessibility check FAILED: timed out" >&2 ;;
        *) echo "accessibility check FAILED: status $status (no display, no session bus or no AT-SPI for Python?)" >&2 ;;
    esac
    return 1
}

if [ $# -gt 0 ]; then
    status=0
    check "$1" || status=$?
    [ "$status" != 1 ] || exit 1
    exit 0
fi

echo "-- a program without a window (/bin/false) must fail the check"
status=0
out=$(check /bin/false 2>&1) || status=$?
case $status in
    0) echo "accessibility check FAILED: it passed a program that shows no window" >&2; exit 1 ;;
    1) echo "it does: ${out##*$'\n'}" ;;
    2) echo "$out"; exit 0 ;;
esac
echo "-- $here/build-tests/sorami"
status=0
check "$here/build-tests/sorami" || status=$?
[ "$status" != 1 ] || exit 1
