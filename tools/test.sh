#!/usr/bin/env bash
# Installs what is missing, builds the game and its tests, and runs every test headless; then
# checks the Debian package (tools/check-package.sh).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/tools/packages.sh"

"$root/tools/ensure-packages.sh" "${BUILD_PACKAGES[@]}" "${RUN_PACKAGES[@]}" "${DESKTOP_TEST_PACKAGES[@]}" \
    "${SOUND_TEST_PACKAGES[@]}"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON >/dev/null
cmake --build "$root/build"
ctest --test-dir "$root/build" --output-on-failure -j "$(nproc)"

# The same tests once more, built with AddressSanitizer and UndefinedBehaviorSanitizer: a memory
# fault or undefined behaviour stops the test it happens in, and a leak fails it at exit.
cmake -S "$root" -B "$root/build-sanitize" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
    -DORVANE_SANITIZE=ON >/dev/null
cmake --build "$root/build-sanitize"
ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ctest --test-dir "$root/build-sanitize" --output-on-failure -j "$(nproc)"

# The Debian package of the last commit: built twice (running the tests that need no desktop)
# and compared, lintian, then its own tests run by autopkgtest on this machine, and removed.
"$root/tools/check-package.sh"
