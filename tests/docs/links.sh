#!/usr/bin/env bash
# Checks that every relative link and picture in README.md and docs/*.md leads to a file or folder
# of the source tree, and that a link's #anchor names a heading of the page it leads to. Web
# addresses and mail links are left alone.
#
# Usage: tests/docs/links.sh [SOURCE_ROOT]
set -uo pipefail
root=${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}
cd "$root" || { echo "FAIL: no source tree at $root"; exit 1; }

# A heading's anchor as the forges make it: lower case, punctuation dropped, spaces to hyphens.
anchors() {
    grep -E '^#+ ' "$1" | sed -E 's/^#+ +//' | tr '[:upper:]' '[:lower:]' |
        sed -E 's/[^[:alnum:] _-]//g; s/ /-/g'
}

failures=0
checked=0
for page in README.md docs/*.md; do
    [ -f "$page" ] || continue
    folder=$(dirname "$page")
    # Inline links and pictures, [text](target) and ![text](target), outside code spans.
    while IFS=: read -r line target; do
        target=${target%% *}
        case $target in
            http://* | https://* | mailto:*) continue ;;
        esac
        path=${target%%#*}
        anchor=
        [[ $target == *#* ]] && anchor=${target#*#}
        file=$page
        [ -n "$path" ] && file=$folder/$path
        checked=$((checked + 1))
        if [ ! -e "$file" ]; then
            echo "FAIL: $page:$line: $target leads to no file ($file)"
            failures=$((failures + 1))
        elif [ -n "$anchor" ] && ! anchors "$file" | grep -qxF -- "$anchor"; then
            echo "FAIL: $page:$line: $target names no heading of $file"
            failures=$((failures + 1))
        fi
    done < <(sed -E 's/`[^`]*`//g' "$page" | grep -noE '\]\([^)]+\)' | sed -E 's/\]\((.*)\)$/\1/')
done

if [ "$checked" -eq 0 ]; then
    echo "FAIL: no link found in README.md and docs/*.md"
    exit 1
fi
[ "$failures" -eq 0 ] || exit 1
echo "PASS: $checked relative links lead to existing files"
