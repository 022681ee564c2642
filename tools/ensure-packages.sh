#!/usr/bin/env bash
# Installs the Debian packages named on the command line that are not installed yet.
# Needs root, or sudo, only when something is missing. When another program holds apt's or dpkg's
# locks (unattended-upgrades on a fresh desktop, another apt-get), it says which and waits for
# them, up to ORVANE_LOCK_TIMEOUT seconds (20 minutes by default).
set -euo pipefail

missing=()
for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Installing ${missing[*]} needs root: run this as root or install sudo." >&2; exit 1; }
    as_root=(sudo)
fi
timeout=${ORVANE_LOCK_TIMEOUT:-1200}

# The programs holding the locks apt-get update and apt-get install take, one "PID (COMMAND)"
# a line.
lock_holders() {
    lslocks -n -o PID,COMMAND,PATH 2>/dev/null | awk '
        $3 == "/var/lib/dpkg/lock-frontend" || $3 == "/var/lib/dpkg/lock" ||
        $3 == "/var/lib/apt/lists/lock" || $3 == "/var/cache/apt/archives/lock" { print $1 " (" $2 ")" }' |
        sort -u
}

# Waits for the locks to be free, saying once who holds them. apt-get waits as well for the lock
# of dpkg (DPkg::Lock::Timeout), in case another program takes it between the two.
wait_for_locks() {
    local holders waited=0
    holders=$(lock_holders)
    [ -z "$holders" ] && return 0
    echo "Waiting for apt's and dpkg's locks, held by $(echo $holders), up to $timeout s..."
    while [ -n "$(lock_holders)" ]; do
        [ $waited -ge "$timeout" ] && { echo "The locks are still held after $timeout s: giving up." >&2; exit 1; }
        sleep 2
        waited=$((waited + 2))
    done
    echo "The locks are free after $waited s."
}

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt=("${as_root[@]}" apt-get -o DPkg::Lock::Timeout="$timeout")
wait_for_locks
"${apt[@]}" update -qq
wait_for_locks
"${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"
