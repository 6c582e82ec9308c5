#!/usr/bin/env bash
# Sets Sorami up, builds it and starts it through the launcher of the build
# folder, which works in ~/Sorami (or $SORAMI_WORK, or the current folder when
# it holds a te.txt) and copies the sample catalogue and the help page there
# unless they are already there. Sorami is a window: without a display this
# says so and does nothing.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    cat >&2 <<'TEXT'
run.sh: no display (neither DISPLAY nor WAYLAND_DISPLAY is set), so Sorami's
window cannot be shown here; nothing was installed, built or started.
Run this in a desktop session (or over ssh -X). Without a display:
  bash scripts/setup.sh     installs what is needed and builds the program in build/
  bash scripts/test.sh      builds and runs every test (offscreen)
TEXT
    exit 1
fi

"$here/scripts/setup.sh"
exec "$here/build/sorami-launcher" "$@"
