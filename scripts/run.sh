#!/usr/bin/env bash
# Sets Sorami up and starts it in a working folder holding a sample catalogue and the help page.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh"

work=${SORAMI_WORK:-$HOME/Sorami}
mkdir -p "$work/help"
# Never overwrite a catalogue or help page the user already has there.
cp -n "$here/sample/te.txt" "$work/te.txt"
cp -n "$here/sample/help/help.htm" "$work/help/help.htm"
cd "$work"
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found; starting Sorami under Xvfb (invisible)." >&2
    exec xvfb-run -a -s "-screen 0 1024x768x24" "$here/build/sorami"
fi
exec "$here/build/sorami"
