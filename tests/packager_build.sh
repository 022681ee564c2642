#!/usr/bin/env bash
# The game built as a packager of any distribution builds it, with the plain CMake commands of
# docs/packaging.md: CMake's default generator (Unix Makefiles), a Release build of everything
# the default target holds, with no warning, installed under a prefix of its own. The installed
# tree is then moved whole, and its program, started from there, answers --version and, on Qt's
# offscreen platform, reads its clips from the tree's data folder.
#
# Usage: tests/packager_build.sh SOURCE_DIR WORK_DIR [COMPILER_LAUNCHER]
#   WORK_DIR           made afresh for the build and the installed tree, and removed at the end;
#                      the same folder every run, so that a compiler cache finds its files again
#   COMPILER_LAUNCHER  passed on as CMAKE_CXX_COMPILER_LAUNCHER (ccache), so that a run after the
#                      first recompiles little
set -euo pipefail
usage="usage: packager_build.sh SOURCE_DIR WORK_DIR [COMPILER_LAUNCHER]"
source_dir=$(realpath "${1:?$usage}")
work=$(realpath -m "${2:?$usage}")
launcher=${3:-}

rm -rf "$work"
mkdir -p "$work"
game=
cleanup() {
    [ -z "$game" ] || kill "$game" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

echo "== configure with the default generator"
# The generator is CMake's own default: none named, none taken from the environment.
env -u CMAKE_GENERATOR cmake -S "$source_dir" -B "$work/build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    ${launcher:+-DCMAKE_CXX_COMPILER_LAUNCHER="$launcher"} >"$work/configure.log" 2>&1 ||
    fail "cmake could not configure: $(cat "$work/configure.log")"
generator=$(sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' "$work/build/CMakeCache.txt")
echo "generator: $generator"

echo "== build"
cmake --build "$work/build" --parallel "$(nproc)" >"$work/build.log" 2>&1 ||
    { grep -iE -m 20 'error|no such file' "$work/build.log" >&2; fail "the build failed (its errors above)"; }
! grep -h -i -A 5 'warning' "$work/configure.log" "$work/build.log" >&2 || fail "warnings (above)"

echo "== install under a prefix of its own, then moved"
cmake --install "$work/build" --prefix "$work/prefix" >/dev/null
mv "$work/prefix" "$work/moved"
program=$work/moved/bin/orvane
[ -x "$program" ] || fail "no program $program"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$work/build/CMakeCache.txt")
first=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --version | head -n 1)
echo "--version: $first"
[ "$first" = "orvane $version" ] || fail "\"orvane $version\" expected"

# The game reads its clips as the sound device opens, once its window is on screen. A clip that
# is missing is made, empty, where the game reads it: that shows where it looks.
clips=$work/moved/share/orvane
for clip in spin uhoh tada jackpot coin; do
    [ -f "$clips/$clip.wav" ] || fail "$clip.wav is not in $clips"
done
rm "$clips/coin.wav"
QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME="$work/config" "$program" >"$work/game.log" 2>&1 &
game=$!
for _ in $(seq 300); do
    [ -f "$clips/coin.wav" ] || ! kill -0 "$game" 2>/dev/null && break
    sleep 0.1
done
kill -0 "$game" 2>/dev/null || fail "the game ended by itself: $(cat "$work/game.log")"
[ -f "$clips/coin.wav" ] || fail "the game did not read its clips from $clips within 30 s: $(cat "$work/game.log")"
[ -z "$(find "$work/moved/bin" -name '*.wav')" ] || fail "the game looked for its clips beside itself"
echo "packager_build: OK"
