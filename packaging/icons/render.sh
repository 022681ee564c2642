#!/usr/bin/env bash
# Renders the program icon, the cherries drawing, at the bitmap sizes desktops look for, into
# the hicolor tree beside this script that the install step copies as it is. The PNGs are kept
# in the repository so that building needs no renderer; run this only when the drawing changes.
# Needs rsvg-convert (librsvg2-bin).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
drawing="$here/../../assets/pictures/src/cherries.svg"
icon=example.orvane.Orvane

command -v rsvg-convert >/dev/null || { echo "render.sh: rsvg-convert not found (apt-get install librsvg2-bin)" >&2; exit 1; }

for size in 16 22 24 32 48 64 128 256; do
    folder="$here/hicolor/${size}x${size}/apps"
    mkdir -p "$folder"
    rsvg-convert --width "$size" --height "$size" --format png --output "$folder/$icon.png" "$drawing"
done
echo "render.sh: icons written to $here/hicolor"
