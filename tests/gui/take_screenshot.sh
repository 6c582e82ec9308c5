#!/bin/sh
# Draws the main window on a virtual X display (the real xcb platform, not
# offscreen) and keeps the picture as docs/screenshot.png, with the other
# two tab pages next to it in the build folder.
# Usage: tests/gui/take_screenshot.sh [build folder]
set -e
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
cmake --build "$build" --target tst_window_layout
mkdir -p "$root/docs"
SORAMI_SCREENSHOT="$build/screenshot.png" QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 1024x768x24" "$build/tests/tst_window_layout" picture
cp "$build/screenshot.png" "$root/docs/screenshot.png"
echo "docs/screenshot.png written"
