#!/usr/bin/env bash
# Starts the real game on a damaged settings file, one run per damage: the game must come up and
# stay up, reading a sound record or none, and never crash.
#
#   damaged_settings.sh GAME              every damaged content, and a folder in the file's place
#   damaged_settings.sh GAME unreadable   a file the player may not read (exit 77: cannot be made)
#
# Headless: the offscreen platform and SDL's dummy sound driver, a configuration folder per run.
set -uo pipefail

game=$1
shift
up_for=1.5 # seconds the game must stay up
work=$(mktemp -d)
trap 'chmod -R u+rwX "$work"; rm -rf "$work"' EXIT

failures=0

# The runs as another user need the game's path and the work folder open to them.
chmod 755 "$work"

# ended_within SECONDS PID: whether the process has ended within that time.
ended_within() {
    local tenths
    for ((tenths = 0; tenths < $1 * 10; tenths++)); do
        kill -0 "$2" 2>/dev/null || return 0
        sleep 0.1
    done
    return 1
}

# run_game NAME [RUNNER...]: starts the game on $work/NAME/Orvane/Orvane.conf, checks that it is
# still up after $up_for seconds, then ends it with SIGTERM and checks that SIGTERM ended it.
run_game() {
    local name=$1
    shift
    local config=$work/$name
    local log=$work/$name.log
    env QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME="$config" \
        "$@" "$game" >"$log" 2>&1 &
    local pid=$!
    sleep "$up_for"
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid"
        echo "FAIL $name: the game ended by itself (status $?)"
        sed 's/^/    /' "$log"
        failures=$((failures + 1))
        return
    fi
    kill -TERM "$pid"
    if ! ended_within 10 "$pid"; then
        echo "FAIL $name: the game outlived SIGTERM"
        kill -KILL "$pid"
        wait "$pid"
        failures=$((failures + 1))
        return
    fi
    wait "$pid"
    local status=$?
    if [ "$status" -ne 143 ]; then
        echo "FAIL $name: status $status after SIGTERM, not 143"
        sed 's/^/    /' "$log"
        failures=$((failures + 1))
        return
    fi
    echo "ok   $name"
}

# with_file NAME: the settings file of run NAME, holding the standard input.
with_file() {
    mkdir -p "$work/$1/Orvane"
    cat >"$work/$1/Orvane/Orvane.conf"
}

repeat() { # repeat TEXT COUNT
    head -c "$2" </dev/zero | tr '\0' "$1"
}

damaged_contents() {
    with_file empty </dev/null
    perl -e 'print map { chr(($_ * 73 + 11) % 256) } 0 .. 4095' | with_file binary-garbage
    printf '[Settings]\nHautScore=15' | with_file truncated-line
    printf '[Sett' | with_file truncated-section
    printf '[Settings]\nHautScore=1e400\nNomScore=Trop\n' | with_file score-1e400
    printf '[Settings]\nHautScore=-0\nNomScore=Zero\n' | with_file score-minus-zero
    printf '[Settings]\nHautScore=1e-300\nNomScore=Minuscule\n' | with_file score-1e-300
    { printf '[Settings]\nHautScore='; repeat 9 10000; printf '\n'; } | with_file score-10000-digits
    { printf '[Settings]\nHautScore=7\nNomScore='; repeat n 100000; printf '\n'; } | with_file name-100kB
    printf '[Settings]\nHautScore=3\nNomScore=<b>Bob</b><img src="x"> & <a href="y">z</a>\n' | with_file name-markup
    printf '[Settings]\nHautScore=3\nNomScore=a\001\033[31mb\177\\0\\x1b\n' | with_file name-control-characters
    mkdir -p "$work/folder-in-place/Orvane/Orvane.conf"
    for run in "$work"/*/; do
        run_game "$(basename "$run")"
    done
}

# A file the game may not read: as root every file is readable, so the game then runs as nobody.
unreadable() {
    printf '[Settings]\nHautScore=150\nNomScore=Alice\n' | with_file unreadable
    chmod 000 "$work/unreadable/Orvane/Orvane.conf"
    chmod -R a+rX "$work/unreadable"
    chmod 000 "$work/unreadable/Orvane/Orvane.conf"
    local runner=()
    if [ "$(id -u)" -eq 0 ]; then
        if ! command -v setpriv >/dev/null; then
            echo "SKIP unreadable: running as root and setpriv is missing: no file is unreadable"
            exit 77
        fi
        runner=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
        if ! "${runner[@]}" test -x "$game"; then
            echo "SKIP unreadable: user nobody cannot reach $game"
            exit 77
        fi
        if "${runner[@]}" cat "$work/unreadable/Orvane/Orvane.conf" >/dev/null 2>&1; then
            echo "SKIP unreadable: user nobody can read the file"
            exit 77
        fi
    fi
    run_game unreadable "${runner[@]}"
}

if [ "${1:-}" = unreadable ]; then
    unreadable
else
    damaged_contents
fi
echo "$failures failed"
[ "$failures" -eq 0 ]
