#!/usr/bin/env bash
# Renders the drawings in src/*.svg into the bitmaps the game loads, each at its
# own pixel size and again at twice that size with Qt's "@2x" suffix.
# Needs rsvg-convert (librsvg2-bin) and ImageMagick's convert.
# Usage: bash assets/pictures/render.sh      (from any folder; safe to rerun)
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
src="$here/src"

for tool in rsvg-convert convert; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "render.sh: '$tool' not found (apt-get install librsvg2-bin imagemagick)" >&2
        exit 1
    fi
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# raster NAME WIDTH HEIGHT SCALE -> $work/NAME.png (RGBA)
raster() {
    rsvg-convert --width "$(($2 * $4))" --height "$(($3 * $4))" \
        --format png --output "$work/$1.png" "$src/$1.svg"
}

suffix() { if [ "$1" = 1 ]; then echo ""; else echo "@${1}x"; fi; }

# grained NAME WIDTH HEIGHT BACKGROUND: opaque picture flattened onto BACKGROUND, given the
# soft grain of a JPEG at quality 92, and stored as PNG, which Qt decodes itself: no image plug-in
# is loaded to show it.
grained() {
    local name=$1 w=$2 h=$3 bg=$4 scale
    for scale in 1 2; do
        raster "$name" "$w" "$h" "$scale"
        convert "$work/$name.png" -background "$bg" -alpha remove -alpha off \
            -strip -sampling-factor 4:4:4 -quality 92 "$work/$name.jpg"
        convert "$work/$name.jpg" -strip -define png:exclude-chunks=date,time \
            "PNG24:$here/$name$(suffix "$scale").png"
    done
}

# png NAME WIDTH HEIGHT: keeps the transparency of the drawing
png() {
    local name=$1 w=$2 h=$3 scale
    for scale in 1 2; do
        raster "$name" "$w" "$h" "$scale"
        convert "$work/$name.png" -strip -define png:exclude-chunks=date,time \
            "PNG32:$here/$name$(suffix "$scale").png"
    done
}

# opaque_png NAME WIDTH HEIGHT BACKGROUND
opaque_png() {
    local name=$1 w=$2 h=$3 bg=$4 scale
    for scale in 1 2; do
        raster "$name" "$w" "$h" "$scale"
        convert "$work/$name.png" -background "$bg" -alpha remove -alpha off \
            -strip -define png:exclude-chunks=date,time \
            "PNG24:$here/$name$(suffix "$scale").png"
    done
}

# Reel symbols, on the reel's light cyan.
grained lemon  109 108 '#BFFFFF'
grained cherry 108 108 '#BFFFFF'
grained orange 107 107 '#BFFFFF'
grained plum   109 110 '#BFFFFF'
grained bell   109 109 '#BFFFFF'
grained star   107 109 '#BFFFFF'
grained bar    106 107 '#BFFFFF'

# Cabinet and window pieces.
grained lever  64 151 '#C0C0C0'
png  cherries 32 32
png  exit     32 32
png  hand     32 32
opaque_png donate 100 44 '#D4D4D4'

echo "render.sh: pictures written to $here"
