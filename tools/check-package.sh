#!/usr/bin/env bash
# Checks the Debian package made from the last commit of this clone (uncommitted changes are left
# out), the way a distribution would take it:
#  - builds it twice with dpkg-buildpackage, from two fresh clones in two temporary folders, the
#    second minutes after the first, and fails unless the two builds' .deb files are the same
#    byte for byte;
#  - checks that the build ran the tests that need no desktop (debian/rules);
#  - runs lintian on the source package and on the binary package, which must print no tag at
#    all, experimental, pedantic and informational ones included;
#  - runs the package's own tests (debian/tests) with autopkgtest on the built package, on this
#    machine itself (its `null` virtualisation server): it installs the package and what its tests
#    need, starts /usr/games/orvane without a display, and on a private X display where a pull of
#    the lever plays a clip read from /usr/share/games/orvane and a quit keeps a new record. Then
#    the package is removed again; what the tests needed stays installed. Run it on a machine
#    given over to tests.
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

"$root/tools/ensure-packages.sh" "${BUILD_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}"
git -C "$root" rev-parse --verify -q HEAD >/dev/null || fail "$root is not a git clone with a commit"
# A player's own installation is not ours to replace and then remove.
installed && fail "orvane is installed already: remove it first (apt-get remove orvane), this check installs and removes its own"

work=$(mktemp -d)
we_installed=false
cleanup() {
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
        { grep -A 4 '^FAIL!' "$folder/build.log" >&2; tail -n 40 "$folder/build.log" >&2
          fail "dpkg-buildpackage failed in $folder (failed checks and the end of its log above)"; }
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

echo "== tests at build time"
grep -E '^(100% tests passed|standalone +=)' "$work/first/build.log" ||
    fail "the build log shows no passed run of the build-time tests"

echo "== source package"
# As a distribution receives it: the .dsc and its tarball, made from a clean clone.
mkdir -p "$work/source"
git clone --quiet "$root" "$work/source/orvane"
(cd "$work/source" && dpkg-source --build orvane) >"$work/source.log" 2>&1 ||
    fail "dpkg-source failed: $(cat "$work/source.log")"

echo "== lintian"
# Every tag counts, on the source package and the binary ones. lintian leaves files in TMPDIR:
# here they go with the work folder; its remarks on how it runs (as root, say) go to its error
# output.
tags=$(TMPDIR=$work lintian -E -I --pedantic --display-experimental "$work"/source/*.dsc "$work"/first/*.deb \
       2>"$work/lintian.log") || fail "lintian could not check the packages: $(cat "$work/lintian.log")"
[ -z "$tags" ] || fail "lintian tags:"$'\n'"$tags"
echo "no tag for $(cd "$work/source" && echo *.dsc) $(cd "$work/first" && echo *.deb)"

if [ -n "$out" ]; then
    mkdir -p "$out"
    cp "$work"/first/*.deb "$work"/first/*.buildinfo "$work"/first/*.changes "$out/"
    echo "package files copied to $out"
fi

echo "== autopkgtest"
we_installed=true
"${as_root[@]}" autopkgtest --output-dir="$work/autopkgtest" "$work/first/$deb" "$work/first/orvane/" -- null ||
    fail "autopkgtest failed (its output above)"
[ -f /usr/games/orvane ] && [ ! -L /usr/games/orvane ] || fail "/usr/games/orvane is not the program itself"
dpkg --verify orvane || fail "installed files changed"
echo "check-package: OK in $((SECONDS - started)) s"
