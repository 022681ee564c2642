#!/usr/bin/env bash
# Checks the Debian package made from the last commit of this clone (uncommitted changes are left
# out) on one Debian suite, the way the archive takes it, in clean environments of that suite
# (tools/chroot.sh) and never on this machine itself, where a player's installed game stays as it
# is:
#  - builds it with dpkg-buildpackage in a fresh copy of the suite's build environment where apt
#    first installs the package's Build-Depends, from a fresh clone; then, unless --once, again in
#    another fresh copy from a clone in a differently named folder, minutes after the first, and
#    fails unless the two builds' .deb files are the same byte for byte;
#  - checks that the build ran the tests that need no desktop (debian/rules) and that no compiler
#    warned;
#  - runs the suite's lintian on the source package and on the binary packages, which must print
#    no tag at all on Debian 12, experimental, pedantic and informational ones included, and no
#    error or warning on a later suite;
#  - runs the package's own tests (debian/tests) with the suite's autopkgtest, inside another
#    fresh copy of the build environment (its `null` virtualisation server run there): apt
#    installs the package with what it and its tests depend on, which starts /usr/games/orvane
#    without a display, and on a private X display where a pull of the lever plays a clip read
#    from /usr/share/games/orvane and a quit keeps a new record.
#
# Usage: tools/check-package.sh [--suite SUITE] [--once] [OUT_DIR]
#   SUITE    bookworm (the default), trixie or sid
#   --once   one build and every other check, no comparison: for a suite whose builds are not
#            the ones that prove the package reproducible
#   OUT_DIR  where to copy the package files of the first build (.deb, .buildinfo, .changes)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/tools/packages.sh"
source "$root/tools/chroot.sh"

usage="usage: tools/check-package.sh [--suite SUITE] [--once] [OUT_DIR]"
suite=bookworm
if [ "${1:-}" = --suite ]; then
    suite=${2:?$usage}
    shift 2
fi
twice=true
if [ "${1:-}" = --once ]; then
    twice=false
    shift
fi
out=${1:+$(realpath -m "$1")}

fail() {
    echo "check-package ($suite): FAIL: $*" >&2
    exit 1
}

[ "$(id -u)" -eq 0 ] || fail "the clean environments are made and entered as root: run this as root"
"$root/tools/ensure-packages.sh" "${CHROOT_PACKAGES[@]}"
git -C "$root" rev-parse --verify -q HEAD >/dev/null || fail "$root is not a git clone with a commit"

work=$(mktemp -d "${TMPDIR:-/var/tmp}/orvane-package-$suite.XXXXXX")
trap 'rm -rf "$work"' EXIT

version=$(sed -n '1s/^[^(]*(\([^)]*\)).*/\1/p' "$root/debian/changelog")
started=$SECONDS
chroot_tarball "$suite" base
[ -z "$(git -C "$root" status --porcelain)" ] ||
    echo "note: uncommitted changes are not in the package; it is built from commit $(git -C "$root" rev-parse --short HEAD)"

# Makes ENVIRONMENT, a fresh copy of the build environment, with a clone of the last commit in its
# /build/SOURCES.
prepare() {
    local environment=$1 sources=$2
    chroot_unpack "$suite" base "$environment"
    git clone --quiet "$root" "$environment/build/$sources"
}

# Builds the package in ENVIRONMENT from /build/SOURCES; dpkg-buildpackage puts the package files
# in /build. Its log is ENVIRONMENT.log.
build() {
    local environment=$1 sources=$2 start=$SECONDS
    echo "== build in a fresh $suite environment, from /build/$sources"
    prepare "$environment" "$sources"
    chroot_run "$suite" "$environment" sh -ec "
        cd /build/$sources
        apt-get build-dep -y -qq ./ >/dev/null
        dpkg-buildpackage -us -uc -b -J\$(nproc)" >"$environment.log" 2>&1 ||
        { grep -A 4 '^FAIL!' "$environment.log" >&2 || true; tail -n 40 "$environment.log" >&2
          fail "the package build failed (failed checks and the end of its log above)"; }
    ls "$environment"/build/orvane_"$version"_*.deb >/dev/null 2>&1 || fail "dpkg-buildpackage made no orvane_$version package"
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

build "$work/first" orvane
if $twice; then
    build "$work/second" sources-of-orvane

    echo "== reproducibility"
    same=true
    for package in "$work"/first/build/*.deb; do
        name=$(basename "$package")
        [ -f "$work/second/build/$name" ] || fail "the second build made no $name"
        first_sum=$(sha256sum <"$package" | cut -d' ' -f1)
        second_sum=$(sha256sum <"$work/second/build/$name" | cut -d' ' -f1)
        echo "$first_sum  $name (first build)"
        echo "$second_sum  $name (second build)"
        if [ "$first_sum" != "$second_sum" ]; then
            show_difference "$package" "$work/second/build/$name"
            same=false
        fi
    done
    $same || fail "the two builds differ"
fi

echo "== tests at build time"
grep -E '^(100% tests passed|standalone +=)' "$work/first.log" ||
    fail "the build log shows no passed run of the build-time tests"
echo "== compiler warnings"
! grep -E '(: warning: |^CMake Warning|^CMake Deprecation Warning)' "$work/first.log" ||
    fail "the package build warns (above)"
echo "none"

echo "== source package and lintian"
# As a distribution receives it: the .dsc and its tarball, made from a clean clone, checked with
# the binary packages by the suite's lintian, installed in the first build's environment. Every
# tag counts; lintian's remarks on how it runs (as root, say) go to its error output.
git clone --quiet "$root" "$work/first/build/source/orvane"
chroot_run "$suite" "$work/first" sh -ec '
    cd /build/source
    dpkg-source --build orvane
    apt-get install -y -qq lintian
    lintian -E -I --pedantic --display-experimental /build/source/*.dsc /build/*.deb \
        >/build/lintian.tags || [ -s /build/lintian.tags ]' >"$work/lintian.log" 2>&1 ||
    fail "lintian could not check the packages: $(tail -n 20 "$work/lintian.log")"
tags=$(cat "$work/first/build/lintian.tags")
# The package follows Debian 12's policy (Standards-Version 4.6.2), the oldest suite it supports:
# there every tag fails. A later suite's lintian tells what its own policy would change in
# informational and pedantic tags (an older Standards-Version, debhelper compat level, fields now
# implied), which are printed; its errors and warnings fail.
if [ "$suite" != bookworm ]; then
    later=$(grep -E '^[IPNX]: ' <<<"$tags" || true)
    [ -z "$later" ] || echo "lintian of $suite on what its policy would change:"$'\n'"$later"
    tags=$(grep -vE '^[IPNX]: ' <<<"$tags" || true)
fi
[ -z "$tags" ] || fail "lintian tags:"$'\n'"$tags"
echo "no tag for $(cd "$work/first/build/source" && echo *.dsc) $(cd "$work/first/build" && echo *.deb)"

if [ -n "$out" ]; then
    mkdir -p "$out"
    cp "$work"/first/build/*.deb "$work"/first/build/*.buildinfo "$work"/first/build/*.changes "$out/"
    echo "package files copied to $out"
fi

echo "== autopkgtest in a fresh $suite environment"
start=$SECONDS
prepare "$work/test" orvane
cp "$work"/first/build/*.deb "$work/test/build/"
chroot_run "$suite" "$work/test" sh -ec "
    autopkgtest --output-dir=/build/autopkgtest /build/orvane_${version}_\$(dpkg --print-architecture).deb /build/orvane/ -- null
    [ -f /usr/games/orvane ] && [ ! -L /usr/games/orvane ] || { echo '/usr/games/orvane is not the program itself'; exit 1; }
    dpkg --verify orvane" || fail "autopkgtest failed (its output above)"
echo "tested in $((SECONDS - start)) s"
echo "check-package ($suite): OK in $((SECONDS - started)) s"
