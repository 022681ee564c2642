#!/usr/bin/env bash
# Checks the Debian package made from the last commit of this clone (uncommitted changes are left
# out), the way a distribution would take it:
#  - builds it twice with dpkg-buildpackage, from two fresh clones in two temporary folders, the
#    second minutes after the first, and fails unless the two builds' .deb files are the same
#    byte for byte;
#  - runs lintian on the build, which must report no error and no warning;
#  - installs the package as a player would, starts /usr/games/orvane on a private X display with
#    SDL's disk sound driver, waits for the game window, pulls the lever and checks that a clip was
#    played: the game found its program folder through the command's link. Then it ends the game
#    and removes the package.
# Nothing is written beside this clone: dpkg-buildpackage leaves its files in the parent folder of
# the sources, here a temporary folder removed at the end. Needs root, or sudo, to install.
#
# Usage: tools/check-package.sh [--keep] [OUT_DIR]
#   OUT_DIR  where to copy the package files of the first build (.deb, .buildinfo, .changes)
#   --keep   leave the package installed afterwards
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/tools/packages.sh"

keep=false
if [ "${1:-}" = --keep ]; then
    keep=true
    shift
fi
out=${1:+$(realpath -m "$1")}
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

installed() {
    dpkg-query -W -f='${Status}' orvane 2>/dev/null | grep -q "install ok installed"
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

"$root/tools/ensure-packages.sh" "${BUILD_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}"
git -C "$root" rev-parse --verify -q HEAD >/dev/null || fail "$root is not a git clone with a commit"
# A player's own installation is not ours to replace and then remove.
installed && fail "orvane is installed already: remove it first (apt-get remove orvane), this check installs and removes its own"

work=$(mktemp -d)
game_pid=
display_pid=
we_installed=false
cleanup() {
    if [ -n "$game_pid" ]; then stop "$game_pid" || true; fi
    if [ -n "$display_pid" ]; then stop "$display_pid" || true; fi
    rm -rf "$work"
    if $we_installed && ! $keep && installed; then
        echo "== remove"
        DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get purge -y -qq orvane >/dev/null
    fi
}
trap cleanup EXIT

version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
arch=$(dpkg --print-architecture)
deb=orvane_${version}_${arch}.deb
started=$SECONDS

# Clones the last commit into FOLDER/SOURCES and builds the package there; dpkg-buildpackage puts
# the package files in FOLDER. The compiler launcher is left out: a cache shared by two builds
# could hide a difference between them.
build() {
    local folder=$1 sources=$2 start=$SECONDS
    echo "== build $deb in $folder"
    mkdir -p "$folder"
    git clone --quiet "$root" "$folder/$sources"
    (cd "$folder/$sources" && env -u CMAKE_CXX_COMPILER_LAUNCHER -u CMAKE_C_COMPILER_LAUNCHER \
        dpkg-buildpackage -us -uc -b -J"$(nproc)") >"$folder/build.log" 2>&1 ||
        { tail -n 40 "$folder/build.log" >&2; fail "dpkg-buildpackage failed in $folder (end of its log above)"; }
    [ -f "$folder/$deb" ] || fail "dpkg-buildpackage made no $deb"
    echo "built in $((SECONDS - start)) s"
}

# Shows which files of two differing packages differ.
show_difference() {
    local first=$1 second=$2
    mkdir -p "$work/unpacked/1" "$work/unpacked/2"
    dpkg-deb -R "$first" "$work/unpacked/1"
    dpkg-deb -R "$second" "$work/unpacked/2"
    diff -rq --no-dereference "$work/unpacked/1" "$work/unpacked/2" >&2 || true
    rm -rf "$work/unpacked"
}

[ -z "$(git -C "$root" status --porcelain)" ] ||
    echo "note: uncommitted changes are not in the package; it is built from commit $(git -C "$root" rev-parse --short HEAD)"
build "$work/first" orvane
build "$work/second-build" sources-of-orvane

echo "== reproducibility"
same=true
for package in "$work"/first/*.deb; do
    name=$(basename "$package")
    [ -f "$work/second-build/$name" ] || fail "the second build made no $name"
    first_sum=$(sha256sum <"$package" | cut -d' ' -f1)
    second_sum=$(sha256sum <"$work/second-build/$name" | cut -d' ' -f1)
    echo "$first_sum  $name (first build)"
    echo "$second_sum  $name (second build)"
    if [ "$first_sum" != "$second_sum" ]; then
        show_difference "$package" "$work/second-build/$name"
        same=false
    fi
done
$same || fail "the two builds differ"

echo "== lintian"
# lintian leaves files in TMPDIR: here they go with the work folder.
TMPDIR=$work lintian --fail-on error,warning --info --pedantic "$work/first/orvane_${version}_${arch}.changes" ||
    fail "lintian found errors or warnings"

if [ -n "$out" ]; then
    mkdir -p "$out"
    cp "$work"/first/*.deb "$work"/first/*.buildinfo "$work"/first/*.changes "$out/"
    echo "package files copied to $out"
fi

echo "== install"
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq "$work/first/$deb" \
    >"$work/install.log" 2>&1 || { cat "$work/install.log" >&2; fail "apt-get could not install $deb"; }
we_installed=true
command=/usr/games/orvane
[ -L "$command" ] || fail "$command is not a link to the program"
program=$(readlink -f "$command")
program_folder=$(dirname "$program")
echo "$command -> $program"
# A file the run adds beside the program (an empty clip made for a missing one, say) would show
# that the installed folder is not what the package holds.
packaged_files=$(dpkg-query -L orvane | grep "^$program_folder/" | sort)

echo "== start $command on a private display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
display_pid=$!
for _ in $(seq 50); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(cat "$work/display")"

# The window's title carries the game's version, which must be the package's.
title="Orvane v$version"
mkdir -p "$work/config"
sound=$work/sound.raw
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$sound" XDG_CONFIG_HOME="$work/config" \
    "$command" >"$work/game.log" 2>&1 &
game_pid=$!
window=
for _ in $(seq $((wait_seconds * 10))); do
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended before showing its window: $(cat "$work/game.log")"
    window=$(xdotool search --name "^${title//./\\.}\$" 2>/dev/null | head -n 1) && [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || fail "no window titled '$title' within $wait_seconds s (the title carries the version in debian/changelog)"
echo "window '$(xdotool getwindowname "$window")' shown, $(xdotool getwindowgeometry "$window" | awk '/Geometry/ {print $2}')"

# Enter pulls the lever, which has the focus: the coin clip and the reels' noise play. A pull
# made before the sound device is open is silent, hence a pull every 2 s until a sound is heard.
heard() {
    [ -s "$sound" ] && [ -n "$(tr -d '\000' <"$sound" | head -c 1)" ]
}
for tick in $(seq $((wait_seconds * 10))); do
    heard && break
    if [ $((tick % 20)) -eq 1 ]; then
        xdotool windowfocus --sync "$window" key Return || fail "xdotool could not press Enter in the window"
    fi
    sleep 0.1
done
heard || fail "no clip heard within $wait_seconds s of pulling the lever: the clips beside $program were not read"
echo "a clip played, read from $program_folder"

ended=true
stop "$game_pid" || ended=false
game_pid=
$ended || fail "the game ignored the request to end (SIGTERM) and had to be killed"
dpkg --verify orvane || fail "installed files changed"
added=$(find "$program_folder" -mindepth 1 | sort | comm -23 - <(echo "$packaged_files"))
[ -z "$added" ] || fail "files appeared beside the program: $added"
echo "check-package: OK in $((SECONDS - started)) s"
