# Clean Debian environments of one suite (bookworm, trixie, sid), sourced by check-suite.sh,
# check-package.sh and test.sh. Each environment is an mmdebstrap tarball kept in $ORVANE_CHROOT_CACHE
# (/var/cache/orvane by default), outside any clone, and every use unpacks it afresh into a
# temporary folder, so that nothing one run installs or leaves reaches the next. A tarball is made
# again when the packages asked of it change (the list is kept beside it), and when it is older
# than a week, a day for unstable, which moves every day. Needs root: mmdebstrap and chroot run
# as root, in a mount and process namespace of their own.
#
# Two kinds of tarball a suite:
#   SUITE-base.tar     Debian's build environment (build-essential) and autopkgtest: the package
#                      is built there after apt installs its Build-Depends, and tested there
#                      after apt installs it with what it and its tests depend on;
#   SUITE-desktop.tar  the build environment and every package tools/packages.sh names for
#                      building the game and running all its tests, desktop ones included.

source "$(dirname "${BASH_SOURCE[0]}")/packages.sh"

chroot_cache=${ORVANE_CHROOT_CACHE:-/var/cache/orvane}

chroot_fail() {
    echo "${0##*/}: FAIL: $*" >&2
    exit 1
}

# The archive this machine's apt takes the suite SUITE from (its sources, one-line or deb822),
# or nothing. The suite of this machine's own release (as in /etc/os-release) finds the mirror of
# Debian's packages, SUITE-security that of its security updates.
#   chroot_apt_site SUITE
chroot_apt_site() {
    apt-get indextargets --no-release-info --format '$(SITE)' "Release: $1" "Target-Of: deb" "Component: main" |
        sed -n 1p
}

# The mirror the environments of SUITE come from, and for a stable suite the one of its security
# updates: ORVANE_MIRROR and ORVANE_SECURITY_MIRROR, or else those this machine's apt uses for its
# own release, so that the environments come through whatever mirror or proxy the machine's
# sources name.
#   chroot_mirrors SUITE
chroot_mirrors() {
    local release
    release=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
    chroot_mirror=${ORVANE_MIRROR:-$(chroot_apt_site "$release")}
    [ -n "$chroot_mirror" ] ||
        chroot_fail "no Debian mirror for '$release' among this machine's apt sources: set ORVANE_MIRROR to one"
    [ "$1" = sid ] && return 0
    chroot_security_mirror=${ORVANE_SECURITY_MIRROR:-$(chroot_apt_site "$release-security")}
    [ -n "$chroot_security_mirror" ] ||
        chroot_fail "no security mirror for '$release-security' among this machine's apt sources: set ORVANE_SECURITY_MIRROR to one"
}

# The most days a tarball of SUITE is used for.
chroot_max_age_days() {
    [ "$1" = sid ] && echo 1 || echo 7
}

# Makes $chroot_cache/SUITE-KIND.tar (KIND: base or desktop) unless one of the same packages,
# young enough, is there.
#   chroot_tarball SUITE KIND
# The downloaded packages are kept in $chroot_cache/archives/SUITE for the next tarball and for
# the installs in its unpacked copies, so that each is fetched once. Two checks run at once wait
# for each other here, so that one makes the tarball and the other uses it.
chroot_tarball() {
    local packages
    case $2 in
        base) packages=("${PACKAGE_CHROOT_PACKAGES[@]}") ;;
        desktop) packages=("${BUILD_PACKAGES[@]}" "${RUN_PACKAGES[@]}" "${DESKTOP_TEST_PACKAGES[@]}"
                           "${SOUND_TEST_PACKAGES[@]}") ;;
        *) chroot_fail "no environment of the kind '$2'" ;;
    esac
    mkdir -p "$chroot_cache"
    (
        flock 9
        chroot_make_tarball "$1" "$2" "${packages[@]}"
    ) 9>"$chroot_cache/$1-$2.lock"
}

chroot_make_tarball() {
    local suite=$1 kind=$2
    shift 2
    local tarball=$chroot_cache/$suite-$kind.tar archives=$chroot_cache/archives/$suite
    local wanted start=$SECONDS
    chroot_mirrors "$suite"
    # The options of apt in the chroot: no recommended packages, as on Debian's build daemons; and
    # for unstable, whose Release file's Valid-Until date may lie in the past, no date check.
    local apt_options=('APT::Install-Recommends "false"')
    [ "$suite" = sid ] && apt_options+=('Acquire::Check-Valid-Until "false"')
    # A stable release as its users have it: with its updates and security updates.
    local sources=("deb $chroot_mirror $suite main")
    [ "$suite" = sid ] || sources+=("deb $chroot_mirror $suite-updates main"
                                    "deb $chroot_security_mirror $suite-security main")
    wanted=$(printf '%s\n' "${sources[@]}" "${apt_options[@]}" "$@" | sort -u)
    if [ -f "$tarball" ] && [ "$(cat "$tarball.list" 2>/dev/null)" = "$wanted" ] &&
        [ -n "$(find "$tarball" -mtime -"$(chroot_max_age_days "$suite")")" ]; then
        return 0
    fi
    echo "== making the $suite $kind environment ($tarball)"
    mkdir -p "$archives"
    local partial=$chroot_cache/$suite-$kind.partial.tar
    rm -rf "$tarball" "$tarball.list" "$partial"
    local aptopts=() option
    for option in "${apt_options[@]}"; do aptopts+=(--aptopt="$option"); done
    # The package lists stay in the tarball, so that apt installs in its copies without an update.
    nice mmdebstrap --quiet --mode=root --variant=buildd --dpkgopt=force-unsafe-io "${aptopts[@]}" \
        --include="$(IFS=,; echo "$*")" --skip=cleanup/apt/lists --skip=download/empty \
        --setup-hook="mkdir -p \"\$1/var/cache/apt/archives\"" \
        --setup-hook="find '$archives' -name '*.deb' -exec cp -t \"\$1/var/cache/apt/archives/\" {} +" \
        --customize-hook="find \"\$1/var/cache/apt/archives\" -name '*.deb' -exec cp -nt '$archives/' {} +" \
        --customize-hook="rm -f \"\$1\"/var/cache/apt/archives/*.deb" \
        "$suite" "$partial" "${sources[@]}" || chroot_fail "mmdebstrap could not make the $suite $kind environment"
    mv "$partial" "$tarball"
    echo "$wanted" >"$tarball.list"
    echo "made in $((SECONDS - start)) s"
}

# Unpacks $chroot_cache/SUITE-KIND.tar into FOLDER, a new folder.
#   chroot_unpack SUITE KIND FOLDER
chroot_unpack() {
    mkdir -p "$3"
    tar -xf "$chroot_cache/$1-$2.tar" -C "$3" --same-owner --numeric-owner
    cp /etc/resolv.conf "$3/etc/resolv.conf"
}

# Runs COMMAND as root inside the unpacked environment FOLDER of SUITE: in mount and process
# namespaces of its own (whatever it mounts or starts ends with it), with its own /proc, /dev,
# /dev/pts, /dev/shm, /run and /tmp, the downloaded packages of the suite at apt's cache, and a
# plain environment (CI kept).
#   chroot_run SUITE FOLDER COMMAND...
chroot_run() {
    local suite=$1 folder=$2
    shift 2
    mkdir -p "$chroot_cache/archives/$suite"
    nice unshare --mount --pid --fork --kill-child --propagation private -- /bin/sh -euc '
        root=$1 archives=$2
        shift 2
        # The root a mount point, as on a real system: unshare(1) inside needs that to make its
        # own mounts private.
        mount --bind "$root" "$root"
        mount -t proc proc "$root/proc"
        mount -t sysfs -o ro sysfs "$root/sys"
        mount -t tmpfs -o mode=755 tmpfs "$root/dev"
        for node in null zero full random urandom tty; do
            touch "$root/dev/$node"
            mount --bind "/dev/$node" "$root/dev/$node"
        done
        mkdir -p "$root/dev/pts" "$root/dev/shm"
        mount -t devpts -o newinstance,ptmxmode=0666,mode=620 devpts "$root/dev/pts"
        ln -s pts/ptmx "$root/dev/ptmx"
        ln -s /proc/self/fd "$root/dev/fd"
        mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
        mount -t tmpfs -o mode=755 tmpfs "$root/run"
        mount --bind "$archives" "$root/var/cache/apt/archives"
        exec chroot "$root" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
            HOME=/root LANG=C.UTF-8 TMPDIR=/tmp CI="${CI:-}" DEBIAN_FRONTEND=noninteractive "$@"
    ' chroot_run "$folder" "$chroot_cache/archives/$suite" "$@"
}
