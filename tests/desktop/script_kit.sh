# Sourced by the desktop test scripts and tools/screenshots.sh: a temporary folder of the script's
# own, removed when it exits together with every process it started and listed in `pids`, a
# bounded wait, and a private display with a window manager.
work=$(mktemp -d)
pids=()
# A process that has already ended is no failure: the scripts that run with errexit would
# otherwise leave here, with status 1 and the folder left behind.
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Waits up to $1 tenths of a second for the command that follows to succeed.
wait_for() {
    local tenths=$1
    shift
    for ((i = 0; i < tenths; i++)); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

# Starts an X server of the script's own on the first free display, and the openbox window manager
# on it, and exports DISPLAY. Says what did not come up, and returns 1, when one of them does not.
# Needs xvfb, openbox and x11-utils.
start_display_with_window_manager() {
    # -noreset: the server would otherwise reset as the probe below disconnects, its last client,
    # and refuse the window manager that connects meanwhile.
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 2>"$work/xvfb.log" &
    pids+=($!)
    exec 3>&-
    wait_for 100 test -s "$work/display" || { echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; return 1; }
    export DISPLAY=":$(head -1 "$work/display")"
    wait_for 100 xwininfo -root || { echo "FAIL: display $DISPLAY does not answer"; cat "$work/xvfb.log"; return 1; }

    # Its configuration and its log in the work folder, not the user's.
    XDG_CONFIG_HOME="$work/openbox-config" XDG_CACHE_HOME="$work/openbox-cache" openbox --sm-disable \
        >"$work/openbox.log" 2>&1 &
    pids+=($!)
    wait_for 100 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
        { echo "FAIL: openbox did not start"; cat "$work/openbox.log"; return 1; }
}
