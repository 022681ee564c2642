#!/usr/bin/env bash
# The contributor's loop, on this machine (Debian 12): installs what is missing, builds the game
# and its tests in `build` with every compiler warning an error, through ccache, and runs every
# test that needs no clean environment, the desktop ones included, headless. tools/test.sh starts
# with it, in the same folder.
#
# Usage: tools/quick-test.sh [CTEST_OPTION...]
#   CTEST_OPTION  passed on to ctest, e.g. -R test_main_window to run only the tests so named
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/tools/packages.sh"

"$root/tools/ensure-packages.sh" "${BUILD_PACKAGES[@]}" "${RUN_PACKAGES[@]}" "${DESKTOP_TEST_PACKAGES[@]}" \
    "${SOUND_TEST_PACKAGES[@]}" "${COMPILER_CACHE_PACKAGES[@]}"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null
cmake --build "$root/build"
ctest --test-dir "$root/build" --output-on-failure -j "$(nproc)" "$@"
