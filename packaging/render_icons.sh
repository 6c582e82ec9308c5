#!/bin/sh
# Renders the PNG icons from packaging/sorami.svg again; run after changing
# the drawing and commit the results (rsvg-convert: package librsvg2-bin).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
for size in 48 256; do
    mkdir -p "$here/icons/${size}x${size}"
    rsvg-convert --width "$size" --height "$size" --format png \
        --output "$here/icons/${size}x${size}/sorami.png" "$here/sorami.svg"
done
echo "icons rendered in $here/icons"
