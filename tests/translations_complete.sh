#!/usr/bin/env bash
# Every text the code marks for translation has a finished translation in each catalogue, and no
# catalogue keeps a text the code no longer has: lupdate refreshes a copy of each catalogue from
# the code, and the copy must hold no unfinished, vanished or obsolete entry. A regional catalogue
# whose language has a catalogue of its own (orvane_en_GB.ts beside orvane_en.ts) holds only what
# the region writes otherwise: it may leave an entry empty, which the language's catalogue fills.
#
# Usage: translations_complete.sh LUPDATE SOURCE_ROOT CATALOGUE...
set -euo pipefail
lupdate=$1
root=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for catalogue in "$@"; do
    copy=$work/$(basename "$catalogue")
    cp "$catalogue" "$copy"
    "$lupdate" -silent -locations none -source-language fr "$root/app" "$root/ui" "$root/services" -ts "$copy"
    code=$(basename "$catalogue" .ts)
    code=${code#orvane_}
    left='type="(unfinished|vanished|obsolete)"|<translation></translation>'
    if [ "$code" != "${code%_*}" ] && [ -f "$(dirname "$catalogue")/orvane_${code%_*}.ts" ]; then
        left='type="(vanished|obsolete)"|type="unfinished">[^<]'
    fi
    if grep -B 4 -E "$left" "$copy" >"$work/left"; then
        echo "$(basename "$catalogue"): entries to translate or to remove (refresh it with the update_translations target):"
        cat "$work/left"
        status=1
    fi
done
exit $status
