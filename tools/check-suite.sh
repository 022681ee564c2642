#!/usr/bin/env bash
# Proves the last commit of this clone (uncommitted changes are left out) on one Debian suite, in
# clean environments of that suite made by tools/chroot.sh, never on this machine itself:
#  - in a fresh copy of the suite's desktop environment (its compiler, Qt, SDL, Xvfb, AT-SPI,
#    PulseAudio and Orca, nothing else than tools/packages.sh names), builds the game and its
#    tests with every compiler warning an error, fails on any other warning of the build, and
#    runs every test, the desktop ones included;
#  - then checks the Debian package on that suite (tools/check-package.sh --suite SUITE).
#
# Usage: tools/check-suite.sh [--tests-only] SUITE
#   --tests-only  the build and the tests, not the package
#   SUITE         bookworm (Debian 12), trixie (Debian 13) or sid (unstable)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/tools/packages.sh"
source "$root/tools/chroot.sh"

with_package=true
if [ "${1:-}" = --tests-only ]; then
    with_package=false
    shift
fi
suite=${1:-}
case "$suite" in
    bookworm | trixie | sid) ;;
    *) echo "usage: tools/check-suite.sh [--tests-only] bookworm|trixie|sid" >&2; exit 2 ;;
esac
fail() {
    echo "check-suite ($suite): FAIL: $*" >&2
    exit 1
}

[ "$(id -u)" -eq 0 ] || fail "the clean environments are made and entered as root: run this as root"
"$root/tools/ensure-packages.sh" "${CHROOT_PACKAGES[@]}"
git -C "$root" rev-parse --verify -q HEAD >/dev/null || fail "$root is not a git clone with a commit"
[ -z "$(git -C "$root" status --porcelain)" ] ||
    echo "note: uncommitted changes are left out; the check is of commit $(git -C "$root" rev-parse --short HEAD)"

work=$(mktemp -d "${TMPDIR:-/var/tmp}/orvane-suite-$suite.XXXXXX")
trap 'rm -rf "$work"' EXIT
started=$SECONDS
chroot_tarball "$suite" desktop

echo "== build and tests in a fresh $suite desktop environment"
start=$SECONDS
chroot_unpack "$suite" desktop "$work/desktop"
git clone --quiet "$root" "$work/desktop/build/orvane"
chroot_run "$suite" "$work/desktop" sh -ec '
    cd /build/orvane
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
        -DCMAKE_COMPILE_WARNING_AS_ERROR=ON 2>&1
    cmake --build build 2>&1' >"$work/build.log" ||
    { grep -B 2 -A 8 -E ': (error|warning): ' "$work/build.log" | head -n 60 >&2 || true; tail -n 20 "$work/build.log" >&2
      fail "the build failed (above)"; }
# What is not the compiler's warns too: CMake, moc, lupdate and lrelease, the linker.
! grep -iE '\bwarning\b' "$work/build.log" || fail "the build warns (above)"
echo "built with no warning in $((SECONDS - start)) s"
start=$SECONDS
chroot_run "$suite" "$work/desktop" ctest --test-dir /build/orvane/build --output-on-failure -j "$(nproc)" ||
    fail "tests failed (above)"
echo "tests passed in $((SECONDS - start)) s"
rm -rf "$work/desktop"

if $with_package; then
    "$root/tools/check-package.sh" --suite "$suite"
fi
echo "check-suite ($suite): OK in $((SECONDS - started)) s"
