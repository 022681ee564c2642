#!/usr/bin/env bash
# Regenerates the pictures of docs/screenshots/, one a window, from the real game played by mouse
# and keys on a private X display under a window manager:
#
#   main-window.png  the main window after one spin
#   winnings.png     the winnings window opened with the cherries
#   name-dialog.png  the name dialog of a quit with a new best score, a name typed
#   bankrupt.png     the main window with its bankruptcy message, after spins at the highest stake
#   main-window-en.png, winnings-en.png  the first two again, in English
#
# The reels are random: each run shows other symbols. A bankruptcy needs two losing spins at 50 €
# in a row; a game that wins one of them is ended and another started, 10 games at most.
# The game keeps its record in a folder of this script's own, never in the player's.
#
# Usage: tools/screenshots.sh [PROGRAM]
# Without PROGRAM it installs what is missing and builds the game as tools/play.sh does.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/tools/packages.sh"
out=$root/docs/screenshots

"$root/tools/ensure-packages.sh" "${RUN_PACKAGES[@]}" "${SCREENSHOT_PACKAGES[@]}"
program=${1:-}
if [ -z "$program" ]; then
    "$root/tools/ensure-packages.sh" "${BUILD_PACKAGES[@]}"
    cmake -S "$root" -B "$root/build-play" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
    cmake --build "$root/build-play" --target orvane
    program=$root/build-play/bin/orvane
fi

source "$root/tests/desktop/script_kit.sh"
fail() {
    echo "screenshots.sh: $*" >&2
    exit 1
}

start_display_with_window_manager >&2 || exit 1

# The game's record and caches in the work folder, and SDL's silent driver, which still holds each
# waiting play for its clip's length; its language, French whatever this shell's, or English.
game_environment=(QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME="$work/config"
                  XDG_CACHE_HOME="$work/cache" XDG_DATA_HOME="$work/data")
french=(LANGUAGE=fr)
english=(LANG=en_US.UTF-8 LANGUAGE=en)
language=("${french[@]}")
# The longest a spin takes after its click: the coin (0.34 s), three stops 1.5 s apart and the
# longest result clip, the jackpot's (2.6 s), with room for a slow machine.
spin_seconds=10

game=
start_game() {
    env -u LC_ALL -u LC_MESSAGES "${game_environment[@]}" "${language[@]}" "$program" >>"$work/game.log" 2>&1 &
    game=$!
    pids+=("$game")
    main=$(wait_for_window 300 '^Orvane v[0-9.]+$') || fail "no main window: $(tail -5 "$work/game.log")"
    # Framed by the manager and centred again after the first frame.
    wait_for 100 sh -c "xprop -id $main _NET_FRAME_EXTENTS | grep -q ' = '" || fail "main window never framed"
    sleep 1
}
end_game() {
    kill "$game" 2>/dev/null || true
    wait "$game" 2>/dev/null || true
}
# Prints the id of the visible window whose title matches $2, once it is mapped, waiting up to $1
# tenths of a second.
wait_for_window() {
    local id
    for ((i = 0; i < $1; i++)); do
        id=$(xdotool search --onlyvisible --name "$2" 2>/dev/null | head -1) && [ -n "$id" ] && {
            echo "$id"
            return 0
        }
        sleep 0.1
    done
    return 1
}
# Clicks at a point of a window given in its own pixels.
click() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}
# Saves what the screen shows in the area of a window, its frame left out, with no date inside
# the file, so that a picture changes only when what it shows does.
capture() {
    local x y width height
    # The mouse off every window, so that no button is drawn as hovered.
    xdotool mousemove 0 0
    sleep 0.5
    read -r x y width height < <(xwininfo -id "$1" |
        awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4} /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}')
    import -window root -crop "${width}x${height}+${x}+${y}" +repage -strip \
        -define png:exclude-chunks=date,time "$work/$2"
    echo "$2: ${width}x${height} at ${x},${y}"
}

# Where the main window's controls are, in its pixels: a twip position divided by 15, the
# controls inside the reel frame offset by the frame's (8, 8). The cherries and the quit button
# lie on the window, the lever and the stake bar in the frame.
lever=(424 108)
cherries=(320 240)
quit_button=(428 240)
stake_bar_down_arrow=(144 188)

# One game: a spin, the winnings window, and a quit above the record, 0 in an empty folder.
start_game
click "$main" "${lever[@]}"
sleep "$spin_seconds"
capture "$main" main-window.png
click "$main" "${cherries[@]}"
winnings=$(wait_for_window 300 '^Les Gains - Meilleur Score - A propos$') || fail "no winnings window"
sleep 1
capture "$winnings" winnings.png
# "OK" has the focus: Enter closes the window.
xdotool key --clearmodifiers Return
wait_for 100 sh -c "! xdotool search --onlyvisible --name '^Les Gains' >/dev/null" || fail "winnings window stays"
click "$main" "${quit_button[@]}"
name_dialog=$(wait_for_window 300 '^Meilleur Score$') || fail "no name dialog"
xdotool type --delay 100 "Ana"
sleep 1
capture "$name_dialog" name-dialog.png
xdotool key --clearmodifiers Tab Return
wait_for_window 300 '^Bravo ! - Meilleur score !$' >/dev/null || fail "no message after the name"
xdotool key --clearmodifiers Return
wait_for 100 sh -c "! kill -0 $game" || fail "the game did not end after its last message"

# The main window after a spin and the winnings window in English.
language=("${english[@]}")
start_game
click "$main" "${lever[@]}"
sleep "$spin_seconds"
capture "$main" main-window-en.png
click "$main" "${cherries[@]}"
winnings=$(wait_for_window 300 '^Paytable, best score and about Orvane$') || fail "no English winnings window"
sleep 1
capture "$winnings" winnings-en.png
end_game
language=("${french[@]}")

# Games at the highest stake until two losing spins empty the bank; the next pull says so.
for ((attempt = 1; attempt <= 10; attempt++)); do
    start_game
    # A click on the bar's arrow gives it the focus; End then takes the stake to its highest.
    click "$main" "${stake_bar_down_arrow[@]}"
    sleep 1
    xdotool key --clearmodifiers End
    sleep 1
    for _ in 1 2; do
        click "$main" "${lever[@]}"
        sleep "$spin_seconds"
    done
    click "$main" "${lever[@]}"
    if wait_for_window 50 '^Game Over$' >/dev/null; then
        sleep 1
        capture "$main" bankrupt.png
        xdotool key --clearmodifiers Return
        wait_for 100 sh -c "! kill -0 $game" || fail "the game did not end after its bankruptcy"
        cp "$work"/*.png "$out/"
        echo "screenshots.sh: the six pictures are in $out"
        exit 0
    fi
    echo "game $attempt won a spin: another"
    end_game
done
fail "no bankruptcy in 10 games"
