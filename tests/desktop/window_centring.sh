#!/usr/bin/env bash
# Starts the game under a real window manager (openbox) on a private X display and checks that its
# window is centred on the screen with the title bar and border the manager puts around it, not
# its inner area alone. Needs xvfb, openbox and x11-utils (xwininfo, xprop).
#
# Usage: tests/desktop/window_centring.sh PROGRAM
set -uo pipefail
program=${1:?usage: window_centring.sh PROGRAM}
title="Orvane v1.1.0"

for tool in Xvfb openbox xwininfo xprop; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (tools/packages.sh lists it)"; exit 1; }
done

source "$(dirname "${BASH_SOURCE[0]}")/script_kit.sh"

start_display_with_window_manager || exit 1

QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME="$work/config" "$program" >"$work/game.log" 2>&1 &
pids+=($!)
wait_for 300 sh -c "xprop -name '$title' _NET_FRAME_EXTENTS | grep -q ' = '" ||
    { echo "FAIL: no framed window \"$title\""; cat "$work/game.log"; exit 1; }

read -r screen_width screen_height < <(xwininfo -root | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w, h}')
# Twice the distance between the frame's centre and the screen's, along each axis; at most 1
# (half a pixel) for an odd difference of sizes.
offsets() {
    local x y width height left right top bottom
    read -r x y width height < <(xwininfo -name "$title" |
        awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4} /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}')
    read -r left right top bottom < <(xprop -name "$title" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    echo "$((2 * (x - left) + width + left + right - screen_width)) $((2 * (y - top) + height + top + bottom - screen_height))"
    echo "window ${width}x${height} at ${x},${y}, frame left $left right $right top $top bottom $bottom" >"$work/seen"
}
centred() {
    local dx dy
    read -r dx dy < <(offsets)
    [ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ]
}
# The game centres its window again once the manager has framed it, right after the first frame.
if wait_for 50 centred; then
    echo "PASS: frame centred on the ${screen_width}x${screen_height} screen ($(cat "$work/seen"))"
    exit 0
fi
read -r dx dy < <(offsets)
echo "FAIL: frame centre off the screen's by $dx/2, $dy/2 pixels ($(cat "$work/seen"))"
exit 1
