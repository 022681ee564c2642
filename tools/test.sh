#!/usr/bin/env bash
# Proves the game on Debian 12 and Debian 13. On this machine (Debian 12): installs what is
# missing, builds the game and its tests with every compiler warning an error and runs every test
# headless (tools/quick-test.sh), then again built with the sanitizers; then checks the Debian
# package in clean Debian 12 environments, built twice and compared byte for byte
# (tools/check-package.sh); then the same on Debian 13 in its clean environments: the game built
# and every test run (tools/check-suite.sh --tests-only trixie), and its package checked, built
# once (tools/check-package.sh --suite trixie --once).
# Unstable, which moves every day, has its own command, tools/check-suite.sh sid.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/tools/packages.sh"

"$root/tools/ensure-packages.sh" "${BUILD_PACKAGES[@]}" "${RUN_PACKAGES[@]}" "${DESKTOP_TEST_PACKAGES[@]}" \
    "${SOUND_TEST_PACKAGES[@]}" "${COMPILER_CACHE_PACKAGES[@]}" "${CHROOT_PACKAGES[@]}"
started=$SECONDS

# The clean environments the later checks use are made meanwhile where missing or stale, in the
# order the checks take them: mostly downloads and unpacking, beside the builds. Each check waits
# only for its own environment (chroot_tarball's lock), and makes it again if it failed here.
chroots_log=$(mktemp "${TMPDIR:-/tmp}/orvane-environments.XXXXXX.log")
(
    source "$root/tools/chroot.sh"
    chroot_tarball bookworm base
    chroot_tarball trixie desktop
    chroot_tarball trixie base
) >"$chroots_log" 2>&1 &
environments=$!
echo "making the clean environments in the background (log: $chroots_log)"

"$root/tools/quick-test.sh"

# The same tests once more, built with AddressSanitizer and UndefinedBehaviorSanitizer: a memory
# fault or undefined behaviour stops the test it happens in, and a leak fails it at exit.
cmake -S "$root" -B "$root/build-sanitize" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
    -DORVANE_SANITIZE=ON -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null
cmake --build "$root/build-sanitize"
ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ctest --test-dir "$root/build-sanitize" --output-on-failure -j "$(nproc)"
echo "test.sh: Debian 12 on this machine passed in $((SECONDS - started)) s"

# The Debian package of the last commit, in clean Debian 12 environments: built twice (running
# the tests that need no desktop) and compared, lintian, and its own tests run by autopkgtest.
"$root/tools/check-package.sh" --suite bookworm
echo "test.sh: Debian 12 passed in $((SECONDS - started)) s"
# Debian 13: the game and every test built and run in its clean desktop environment, then its
# package checked as Debian 12's is, built once: Debian 12's two builds prove the build
# reproducible.
"$root/tools/check-suite.sh" --tests-only trixie
"$root/tools/check-package.sh" --suite trixie --once

wait "$environments" || echo "note: making the clean environments in the background failed; the checks made them again"
cat "$chroots_log"
rm -f "$chroots_log"
echo "test.sh: OK in $((SECONDS - started)) s"
