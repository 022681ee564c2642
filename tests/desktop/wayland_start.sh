#!/usr/bin/env bash
# Starts the game natively on Wayland (Qt's wayland platform, package qt6-wayland) under a
# headless weston compositor of the test's own, and checks that its window comes up: the client
# names its top-level window by the game's title, acknowledges the compositor's configuration and
# attaches a painted buffer to it, as the Wayland protocol log (WAYLAND_DEBUG) shows, and the game
# is still running then. Needs weston and qt6-wayland.
#
# Usage: tests/desktop/wayland_start.sh PROGRAM
set -uo pipefail
program=${1:?usage: wayland_start.sh PROGRAM}
title="Orvane v1.1.0"

command -v weston >/dev/null || { echo "FAIL: weston is missing (tools/packages.sh lists it)"; exit 1; }

source "$(dirname "${BASH_SOURCE[0]}")/script_kit.sh"

# The compositor's socket and the game's runtime files in a folder of the test's own.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
socket=orvane-test
weston --backend=headless-backend.so --socket="$socket" --no-config --idle-time=0 \
    --log="$work/weston.log" >/dev/null 2>&1 &
pids+=($!)
wait_for 100 test -S "$XDG_RUNTIME_DIR/$socket" || { echo "FAIL: weston did not start"; cat "$work/weston.log"; exit 1; }

env -u DISPLAY WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \
    SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME="$work/config" "$program" >"$work/game.log" 2>&1 &
game=$!
pids+=($game)

# The title, the acknowledged configuration and a buffer attached, in this order. The log names
# an object interface@id (Debian 12) or interface#id (later libwayland).
shown() {
    awk -v title="set_title(\"$title\")" '
        /-> xdg_toplevel[@#][0-9]+\./ && index($0, title) { titled = 1 }
        titled && /-> xdg_surface[@#][0-9]+\.ack_configure\(/ { configured = 1 }
        configured && /-> wl_surface[@#][0-9]+\.attach\(wl_buffer[@#]/ { found = 1; exit }
        END { exit !found }' "$work/game.log"
}
shown_or_ended() {
    shown || ! kill -0 "$game" 2>/dev/null
}
wait_for 300 shown_or_ended
if ! shown; then
    echo "FAIL: no window \"$title\" came up on Wayland (the game ended, or 30 s passed); the game said:"
    grep -v '^\[' "$work/game.log"
    exit 1
fi
kill -0 "$game" 2>/dev/null || { echo "FAIL: the game ended once its window was up"; grep -v '^\[' "$work/game.log"; exit 1; }
echo "PASS: the window \"$title\" came up on Wayland under weston:"
grep -E "set_title|ack_configure|attach\(wl_buffer" "$work/game.log" | head -n 3
