#!/usr/bin/env bash
# Starts the real game on damaged settings files, all at once: every game must come up, settle in
# its event loop, still be there, and then end on SIGTERM.
#
#   damaged_settings.sh GAME CASE_WRITER  every file of the settings table shared with the record
#                                         tests (written by CASE_WRITER, settings_case_files), and
#                                         a folder and a named pipe in the file's place
#   damaged_settings.sh GAME unreadable   a file the player may not read (exit 77: cannot be made)
#
# What each game shows on these files, its best-score lines, is checked on the real main window
# by test_settings_files_shown, from the same table.
#
# Headless: the offscreen platform and SDL's dummy sound driver, a configuration folder per game.
set -uo pipefail

game=$1
mode=$2
settle_within=60 # seconds for every game to come up, all started at once
work=$(mktemp -d)
declare -A pids=()

failures=0
fail() {
    echo "FAIL $*"
    failures=$((failures + 1))
}

end_all() {
    for pid in "${pids[@]}"; do
        kill -KILL "$pid" 2>/dev/null
    done
    wait 2>/dev/null
    chmod -R u+rwX "$work"
    rm -rf "$work"
}
trap end_all EXIT

# The runs as another user need the game's path and the work folder open to them.
chmod 755 "$work"

# start_game NAME [RUNNER...]: starts the game in the background on $work/NAME/Orvane/Orvane.conf.
start_game() {
    local name=$1
    shift
    env QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME="$work/$name" \
        "$@" "$game" >"$work/$name.log" 2>&1 &
    pids[$name]=$!
}

# Sets state to the state and the CPU time used so far of a process, e.g. "S 42 3", or to nothing
# once it has ended. Read without a new process, for all the games every half second.
read_state() {
    local stat
    state=
    read -r -a stat 2>/dev/null <"/proc/$1/stat" && state="${stat[2]} ${stat[13]} ${stat[14]}"
}

# Waits until every game has ended or settled: asleep, with no CPU time used for half a second.
# A game has read its settings and shown its window before it first waits for events.
wait_until_settled() {
    local -A last=()
    local unsettled name state
    local start=$SECONDS
    while ((SECONDS - start < settle_within)); do
        unsettled=0
        for name in "${!pids[@]}"; do
            read_state "${pids[$name]}"
            if [ -n "$state" ] && { [ "${state%% *}" != S ] || [ "$state" != "${last[$name]:-}" ]; }; then
                unsettled=$((unsettled + 1))
            fi
            last[$name]=$state
        done
        if [ "$unsettled" -eq 0 ]; then
            echo "all settled within $((SECONDS - start + 1)) s"
            return 0
        fi
        sleep 0.5
    done
    fail "not every game settled within $settle_within s"
}

# Checks that every game is still up, ends them all with SIGTERM, and checks that SIGTERM ended
# each one.
check_and_end_all() {
    local name pid status
    for name in "${!pids[@]}"; do
        if ! kill -0 "${pids[$name]}" 2>/dev/null; then
            wait "${pids[$name]}"
            fail "$name: the game ended by itself (status $?)"
            sed 's/^/    /' "$work/$name.log"
            unset "pids[$name]"
        fi
    done
    for pid in "${pids[@]}"; do
        kill -TERM "$pid"
    done
    for name in $(printf '%s\n' "${!pids[@]}" | sort); do
        pid=${pids[$name]}
        for ((tenths = 0; tenths < 100; tenths++)); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        if kill -0 "$pid" 2>/dev/null; then
            fail "$name: the game outlived SIGTERM by 10 s"
            kill -KILL "$pid"
        fi
        wait "$pid"
        status=$?
        unset "pids[$name]"
        if [ "$status" -ne 143 ]; then
            fail "$name: status $status after SIGTERM, not 143"
            sed 's/^/    /' "$work/$name.log"
        else
            echo "ok   $name"
        fi
    done
}

settings_files() {
    local case_writer=$1
    if ! "$case_writer" "$work"; then
        fail "the settings files could not be written"
        return
    fi
    mkdir -p "$work/folder-in-place/Orvane/Orvane.conf" "$work/pipe-in-place/Orvane"
    mkfifo "$work/pipe-in-place/Orvane/Orvane.conf"
    for run in "$work"/*/; do
        start_game "$(basename "$run")"
    done
    echo "${#pids[@]} games started at once"
    wait_until_settled
    # A game stuck opening the pipe sleeps like a settled one, but lets a writer open it at once.
    if timeout 1 bash -c ': >"$0"' "$work/pipe-in-place/Orvane/Orvane.conf"; then
        fail "pipe-in-place: the game waits on the pipe"
    fi
    check_and_end_all
}

# A file the game may not read: as root every file is readable, so the game then runs as nobody.
unreadable() {
    mkdir -p "$work/unreadable/Orvane"
    printf '[Settings]\nHautScore=150\nNomScore=Alice\n' >"$work/unreadable/Orvane/Orvane.conf"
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
    start_game unreadable "${runner[@]}"
    wait_until_settled
    check_and_end_all
}

if [ "$mode" = unreadable ]; then
    unreadable
else
    settings_files "$mode"
fi
echo "$failures failed"
[ "$failures" -eq 0 ]
