#!/usr/bin/env bash
# Checks what the desktop reads about the game: the desktop entry and the AppStream metainfo as
# written, then the installed tree as a software centre finds it (the metainfo's launchable, the
# icon named by the entry at every size, the command on the PATH and the clips beside the program,
# its manual pages rendering without a warning).
# Needs desktop-file-utils, appstream and man-db; the game must be built in BUILD_DIR.
#
# Usage: tests/desktop/validate.sh BUILD_DIR
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=$(realpath "${1:?usage: validate.sh BUILD_DIR}")

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

echo "== desktop entry and metainfo as written"
entries=("$root"/packaging/*.desktop)
metainfos=("$root"/packaging/*.metainfo.xml)
[ ${#entries[@]} -eq 1 ] && [ ${#metainfos[@]} -eq 1 ] || fail "one desktop entry and one metainfo expected in packaging/"
desktop-file-validate "${entries[@]}" || fail "desktop-file-validate"
appstreamcli validate --no-net "${metainfos[@]}" || fail "appstreamcli validate"

echo "== installed tree"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
DESTDIR="$tree" cmake --install "$build" --prefix /usr >/dev/null
appstreamcli validate-tree --no-net "$tree" || fail "appstreamcli validate-tree"

entry="$tree/usr/share/applications/$(basename "${entries[0]}")"
icon=$(sed -n 's/^Icon=//p' "$entry")
for size in "$root"/packaging/icons/hicolor/*/; do
    size=$(basename "$size")
    [ -f "$tree/usr/share/icons/hicolor/$size/apps/$icon.png" ] || fail "no $size icon named '$icon'"
done
[ -f "$tree/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon named '$icon'"

command=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
link="$tree/usr/bin/$command"
if [ ! -L "$link" ] || [[ "$(readlink "$link")" = /* ]]; then
    fail "the command '$command' is not a relative link in /usr/bin"
else
    program=$(readlink -f "$link")
    [[ "$program" = "$tree"/* && -x "$program" ]] || fail "the command '$command' leads to '$program', not to the installed program"
    for clip in "$build"/bin/*.wav; do
        [ -f "$(dirname "$program")/$(basename "$clip")" ] || fail "clip $(basename "$clip") is not beside the installed program"
    done
fi

for page in man6/$command.6 fr/man6/$command.6; do
    if [ ! -f "$tree/usr/share/man/$page" ]; then
        fail "no manual page $page"
        continue
    fi
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$tree/usr/share/man/$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "the manual page $page renders with warnings: $warnings"
done

if [ "$failures" -ne 0 ]; then
    echo "validate: $failures check(s) failed" >&2
    exit 1
fi
echo "validate: OK"
