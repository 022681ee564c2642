#!/usr/bin/env bash
# Builds the game in Release and runs every benchmark, on the offscreen platform and on X under a
# private Xvfb, with a private configuration folder. Prints one table; each ratio is taken against
# a reference measured in the same run, so the figures hold on a slow machine as on a fast one.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/tools/packages.sh"

"$root/tools/ensure-packages.sh" "${BUILD_PACKAGES[@]}" "${RUN_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"
build=${ORVANE_BENCH_BUILD:-$root/build-bench}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target bench_clips bench_spin bench_start orvane_probed minimal_window >/dev/null
bin=$build/bin

scratch=$(mktemp -d)
xvfb=
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT
mkdir -m 700 "$scratch/config" "$scratch/runtime"
export XDG_CONFIG_HOME=$scratch/config XDG_RUNTIME_DIR=$scratch/runtime
unset WAYLAND_DISPLAY

# A display of our own, whatever the desktop has: Xvfb picks a free number and writes it once
# it accepts connections.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$scratch/display" ] && break
    sleep 0.1
done
display=:$(cat "$scratch/display")

# bench_clips prints "measure value unit reference unit ratio target met|missed (ratio <= N)".
clip_rows() {
    sed -nE 's/^(.*[^ ]) +([0-9.]+) ([a-z]+) +([0-9.]+) ([a-z]+) +([0-9.]+) +target (met|missed) \(ratio <= ([0-9.]+)\)$/| \1 | \2 \3 | \4 \5 | \6 | ≤ \8× | \7 |/p' |
        sed -e 's/| met |$/| yes |/' -e 's/| missed |$/| no |/'
}

echo "| measure | value | reference | ratio | target | met |"
echo "|---|---|---|---|---|---|"
SDL_AUDIODRIVER=dummy "$bin/bench_clips" | clip_rows
QT_QPA_PLATFORM=offscreen "$bin/bench_spin" 2>/dev/null
DISPLAY=$display QT_QPA_PLATFORM=xcb "$bin/bench_spin" 2>/dev/null
DISPLAY=$display "$bin/bench_start"
