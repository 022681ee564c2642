#!/usr/bin/env bash
# Builds the Debian package, installs it the way a player would, starts the installed command on
# a private X display and waits for the game window; then ends the game and removes the package.
# Needs root, or sudo, to install.
#
# Usage: tools/check-package.sh [--keep] [BUILD_DIR]
#   BUILD_DIR  where to build (default /tmp/orvane-package)
#   --keep     leave the package installed afterwards
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/tools/packages.sh"

keep=false
if [ "${1:-}" = --keep ]; then
    keep=true
    shift
fi
build=$(realpath -m "${1:-/tmp/orvane-package}")
title='Orvane v1.1.0'
wait_seconds=10

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "check-package: installing needs root: run this as root or install sudo." >&2; exit 1; }
    as_root=(sudo)
fi

fail() {
    echo "check-package: FAIL: $*" >&2
    exit 1
}

# Asks a child to end, as a desktop does at logout, and ends it by force after 5 s; fails when
# force was needed.
stop() {
    kill "$1" 2>/dev/null || return 0
    (sleep 5; kill -KILL "$1" 2>/dev/null) &
    local timer=$! status=0
    wait "$1" 2>/dev/null || status=$?
    kill "$timer" 2>/dev/null || true
    wait "$timer" 2>/dev/null || true
    [ "$status" -ne 137 ]
}

work=$(mktemp -d)
game_pid=
display_pid=
cleanup() {
    if [ -n "$game_pid" ]; then stop "$game_pid" || true; fi
    if [ -n "$display_pid" ]; then stop "$display_pid" || true; fi
    rm -rf "$work"
    if ! $keep && dpkg-query -W -f='${Status}' orvane 2>/dev/null | grep -q "install ok installed"; then
        echo "== remove"
        DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get remove -y -qq orvane >/dev/null
    fi
}
trap cleanup EXIT

"$root/tools/ensure-packages.sh" "${BUILD_PACKAGES[@]}" dpkg-dev xvfb xdotool

echo "== build and package in $build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target orvane
rm -f "$build"/orvane_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
packages=("$build"/orvane_*.deb)
[ -f "${packages[0]}" ] || fail "cpack made no orvane_*.deb in $build"
deb=${packages[0]}
echo "made $(basename "$deb")"

echo "== install"
(cd "$build" && DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq "./$(basename "$deb")") \
    >"$work/install.log" 2>&1 || { cat "$work/install.log" >&2; fail "apt-get could not install $(basename "$deb")"; }
command=$(command -v orvane) || fail "no 'orvane' command on the PATH after installing"
program=$(readlink -f "$command")
echo "$command -> $program"
# A file the run adds beside the program (an empty clip made for a missing one, say) would show
# that the installed folder is not what the package holds.
program_folder=$(dirname "$program")
packaged_files=$(dpkg-query -L orvane | grep "^$program_folder/" | sort)

echo "== start '$command' on a private display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
display_pid=$!
for _ in $(seq 50); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(cat "$work/display")"

mkdir -p "$work/config"
SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME="$work/config" orvane >"$work/game.log" 2>&1 &
game_pid=$!
window=
for _ in $(seq $((wait_seconds * 10))); do
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended before showing its window: $(cat "$work/game.log")"
    window=$(xdotool search --name "^${title//./\\.}\$" 2>/dev/null | head -n 1) && [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || fail "no window titled '$title' within $wait_seconds s"
echo "window '$(xdotool getwindowname "$window")' shown, $(xdotool getwindowgeometry "$window" | awk '/Geometry/ {print $2}')"

ended=true
stop "$game_pid" || ended=false
game_pid=
$ended || fail "the game ignored the request to end (SIGTERM) and had to be killed"
dpkg --verify orvane || fail "installed files changed"
added=$(find "$program_folder" -mindepth 1 | sort | comm -23 - <(echo "$packaged_files"))
[ -z "$added" ] || fail "files appeared beside the program: $added"
echo "check-package: OK"
