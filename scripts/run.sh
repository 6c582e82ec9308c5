#!/usr/bin/env bash
# Sets Sorami up, builds it and starts it through the launcher of the build
# folder, which works in ~/Sorami (or $SORAMI_WORK, or the current folder when
# it holds a te.txt) and copies the sample catalogue and the help page there
# unless they are already there.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh"

launcher=$here/build/sorami-launcher
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found; starting Sorami under Xvfb (invisible)." >&2
    exec xvfb-run -a -s "-screen 0 1024x768x24" "$launcher" "$@"
fi
exec "$launcher" "$@"
