#!/usr/bin/env bash
# Proves the game on Debian 12 and Debian 13. On this machine (Debian 12): installs what is
# missing, builds the game and its tests with every compiler warning an error, and runs every test
# headless, then again built with the sanitizers; then checks the Debian package in clean Debian 12
# environments (tools/check-package.sh); then the same on Debian 13 in its clean environments:
# the game built and every test run, and its package checked (tools/check-suite.sh trixie).
# Unstable, which moves every day, has its own command, tools/check-suite.sh sid.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/tools/packages.sh"

"$root/tools/ensure-packages.sh" "${BUILD_PACKAGES[@]}" "${RUN_PACKAGES[@]}" "${DESKTOP_TEST_PACKAGES[@]}" \
    "${SOUND_TEST_PACKAGES[@]}" "${CHROOT_PACKAGES[@]}"
started=$SECONDS

# The clean environments the later checks use are made meanwhile where missing or stale: mostly
# downloads and unpacking, beside the build. The checks wait for them, and make again any that
# failed here.
chroots_log=$(mktemp "${TMPDIR:-/tmp}/orvane-environments.XXXXXX.log")
(
    source "$root/tools/chroot.sh"
    chroot_tarball bookworm base
    chroot_tarball trixie desktop
    chroot_tarball trixie base
) >"$chroots_log" 2>&1 &
environments=$!
echo "making the clean environments in the background (log: $chroots_log)"

cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build "$root/build"
ctest --test-dir "$root/build" --output-on-failure -j "$(nproc)"

# The same tests once more, built with AddressSanitizer and UndefinedBehaviorSanitizer: a memory
# fault or undefined behaviour stops the test it happens in, and a leak fails it at exit.
cmake -S "$root" -B "$root/build-sanitize" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
    -DORVANE_SANITIZE=ON >/dev/null
cmake --build "$root/build-sanitize"
ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ctest --test-dir "$root/build-sanitize" --output-on-failure -j "$(nproc)"
echo "test.sh: Debian 12 on this machine passed in $((SECONDS - started)) s"

wait "$environments" || echo "note: making the clean environments in the background failed; the checks make them again"
cat "$chroots_log"
rm -f "$chroots_log"
# The Debian package of the last commit, in clean Debian 12 environments: built twice (running
# the tests that need no desktop) and compared, lintian, and its own tests run by autopkgtest.
"$root/tools/check-package.sh" --suite bookworm
echo "test.sh: Debian 12 passed in $((SECONDS - started)) s"
# Debian 13: the game and every test built and run in its clean desktop environment, then its
# package checked as Debian 12's is.
"$root/tools/check-suite.sh" trixie
echo "test.sh: OK in $((SECONDS - started)) s"
