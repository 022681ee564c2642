#!/usr/bin/env bash
# Builds the game in Release and runs every benchmark, on the offscreen platform and on X under a
# private Xvfb, with a private configuration folder. Prints one table; each ratio is taken against
# a reference measured in the same run, so the figures hold on a slow machine as on a fast one.
#   tools/bench.sh [--markdown]
# --markdown also writes the table, with the date and the machine, into docs/performance.md
# between its two marker comments.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/tools/packages.sh"

page=
case "${1:-}" in
    --markdown) page=$root/docs/performance.md ;;
    "") ;;
    *) echo "usage: tools/bench.sh [--markdown]" >&2; exit 2 ;;
esac
begin='<!-- tools/bench.sh --markdown writes from here -->'
end='<!-- to here -->'
if [ -n "$page" ] && ! { grep -qxF "$begin" "$page" && grep -qxF "$end" "$page"; }; then
    echo "tools/bench.sh: $page lacks the lines $begin and $end" >&2
    exit 1
fi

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
# it accepts connections. Like a desktop's X server, it does not reset when its last client
# leaves: otherwise each program started right after another would wait out the reset.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$scratch/display" 2>/dev/null &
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

# The machine as the table is measured on: the processor, its cores, how busy it is, the sound.
machine() {
    local model sound=sound
    model=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)
    grep -qs '^ *[0-9]' /proc/asound/cards || sound="no sound card"
    echo "Measured $(date -u +%F) on ${model:-an unnamed processor}, $(nproc) cores, load" \
        "$(cut -d ' ' -f 1 /proc/loadavg) at the start, $sound."
}

table() {
    echo "| measure | value | reference | ratio | target | met |"
    echo "|---|---|---|---|---|---|"
    SDL_AUDIODRIVER=dummy "$bin/bench_clips" | clip_rows
    QT_QPA_PLATFORM=offscreen "$bin/bench_spin" 2>/dev/null
    DISPLAY=$display QT_QPA_PLATFORM=xcb "$bin/bench_spin" 2>/dev/null
    DISPLAY=$display "$bin/bench_start"
}

if [ -z "$page" ]; then
    table
    exit 0
fi
{
    machine
    echo
    table | tee /dev/stderr
    echo
} >"$scratch/table"
# The page keeps everything outside the markers; the table between them is replaced whole.
awk -v begin="$begin" -v end="$end" -v table="$scratch/table" '
    $0 == begin { print; while ((getline line < table) > 0) print line; skipping = 1; next }
    $0 == end { skipping = 0 }
    !skipping { print }
' "$page" >"$scratch/page"
cat "$scratch/page" >"$page"
echo "tools/bench.sh: table written into $page" >&2
