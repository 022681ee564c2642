#!/usr/bin/env bash
# Checks what the desktop reads about the game: the desktop entry and the AppStream metainfo as
# written, then the installed tree as a software centre finds it (the metainfo's launchable, the
# icon named by the entry at every size, the catalog entry `appstreamcli compose` makes of it, the
# program on the PATH, its manual pages rendering without a warning and quoting the game in
# their own language).
# Needs desktop-file-utils, appstream, appstream-compose, librsvg2-common, man-db and python3; the
# game must be built in BUILD_DIR.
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

echo "== desktop entry and metainfo, every language merged in"
entries=("$build"/packaging/*.desktop)
metainfos=("$build"/packaging/*.metainfo.xml)
[ ${#entries[@]} -eq 1 ] && [ -f "${entries[0]}" ] && [ ${#metainfos[@]} -eq 1 ] && [ -f "${metainfos[0]}" ] ||
    fail "one desktop entry and one metainfo expected in $build/packaging/"
desktop-file-validate "${entries[@]}" || fail "desktop-file-validate"
appstreamcli validate --no-net "${metainfos[@]}" || fail "appstreamcli validate"
# Every language of a .po in translations/ reaches both files, with each text translated: a
# language whose entry or page falls back to English for a text is missing that text.
languages=$(cd "$root/translations" && ls -- *.po | sed 's/\.po$//')
# An xml:lang of a language: gettext 0.22 (Debian 13) and AppStream 1.0's composer write a region
# with a hyphen, "pt-BR" for "pt_BR"; older ones keep the underscore.
xml_language() {
    echo "($1|${1/_/-})"
}
for language in $languages; do
    for key in Name GenericName Comment Keywords; do
        grep -q "^$key\[$language\]=" "${entries[0]}" || fail "the desktop entry has no $key[$language]"
    done
    # The developer's name is left out: AppStream 1.0's rules (Debian 13) no longer translate the
    # older developer_name element that Debian 12's validator still asks for.
    english=$(grep -c '<\(summary\|p\|li\|caption\)>' "${metainfos[0]}" || true)
    translated=$(grep -cE "<(summary|p|li|caption) xml:lang=\"$(xml_language "$language")\">" "${metainfos[0]}" || true)
    [ "$translated" -eq "$english" ] || fail "the metainfo has $translated of its $english texts in $language"
    grep -qE "<lang percentage=\"100\">$(xml_language "$language")</lang>" "${metainfos[0]}" || fail "the metainfo does not list $language"
done
# A search in a software centre and one in the desktop's menu find the game by the same words, in
# each language: the metainfo's keywords are the desktop entry's. $1: "" for English, or a language.
entry_keywords() {
    sed -n "s/^Keywords${1:+\\[$1\\]}=//p" "${entries[0]}" | tr ';' '\n' | sed '/^$/d'
}
metainfo_keywords() {
    grep -E "^ *<keyword${1:+ xml:lang=\"$(xml_language "$1")\"}>" "${metainfos[0]}" |
        sed 's|^ *<keyword[^>]*>\(.*\)</keyword>$|\1|'
}
for language in "" $languages; do
    [ "$(entry_keywords "$language")" = "$(metainfo_keywords "$language")" ] ||
        fail "the metainfo's keywords${language:+ [$language]} are not the desktop entry's:" \
            "$(metainfo_keywords "$language" | paste -sd ';') against $(entry_keywords "$language" | paste -sd ';')"
done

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

echo "== catalog entry composed from the installed tree"
composed=$(mktemp -d)
trap 'rm -rf "$tree" "$composed"' EXIT
appstreamcli compose --no-net --origin=orvane --result-root="$composed/out" --hints-dir="$composed/hints" \
    "$tree" || fail "appstreamcli compose"
id=$(basename "${metainfos[0]}" .metainfo.xml)
catalog=$(zcat "$composed"/out/usr/share/swcatalog/xml/orvane.xml.gz 2>/dev/null) || catalog=
grep -q "<id>$id</id>" <<<"$catalog" || fail "no catalog entry for $id"
# The cached icon is a PNG file, or a JPEG XL one for the composer of Debian unstable.
cached=$(sed -n "s#.*<icon type=\"cached\" width=\"64\" height=\"64\">\($icon\.\(png\|jxl\)\)</icon>.*#\1#p" <<<"$catalog")
[ -n "$cached" ] && [ -f "$composed/out/usr/share/swcatalog/icons/orvane/64x64/$cached" ] ||
    fail "the catalog entry has no icon"
grep -q '<content_attribute id="money-gambling">' <<<"$catalog" || fail "the catalog entry has no OARS rating"
# A software centre shows the game in each language the metainfo is translated into, and lists
# each language the game speaks as complete.
for language in $languages; do
    grep -qE "<summary xml:lang=\"$(xml_language "$language")\">" <<<"$catalog" ||
        fail "the catalog entry has no summary in $language"
done
for language in $(sed -n 's|^ *<lang percentage="100">\(.*\)</lang>$|\1|p' "${metainfos[0]}"); do
    grep -qE "<lang percentage=\"100\">$(xml_language "$language")</lang>" <<<"$catalog" ||
        fail "the catalog entry does not give $language as complete"
done
# The hints the composer gave the entry, each with the severity its list of hints declares.
hints="$composed/hints/orvane.hints.yaml"
for tag in $(sed -n 's/^ *- tag: //p' "$hints"); do
    severity=$(grep -A1 -x -- "- Tag: $tag" "$hints" | sed -n 's/^ *Severity: //p')
    echo "compose hint: $tag ($severity)"
    case $severity in error | warning) fail "appstreamcli compose: $tag ($severity)" ;; esac
done

command=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
program="$tree/usr/bin/$command"
[ ! -L "$program" ] && [ -x "$program" ] || fail "the command '$command' is not the program itself in /usr/bin"

for page in man6/$command.6 fr/man6/$command.6; do
    if [ ! -f "$tree/usr/share/man/$page" ]; then
        fail "no manual page $page"
        continue
    fi
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$tree/usr/share/man/$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "the manual page $page renders with warnings: $warnings"
done
# Each page quotes the game in its own language; the pages are read as rendered, on lines long
# enough never to break.
rendered() {
    LC_ALL=C.UTF-8 MANWIDTH=5000 man -E UTF-8 -l "$tree/usr/share/man/$1" 2>/dev/null
}
python3 "$root/tests/desktop/man_quotes.py" "$root/translations/orvane_en.ts" \
    <(rendered "man6/$command.6") <(rendered "fr/man6/$command.6") ||
    fail "the manual pages quote texts the game does not show in their language (above)"

if [ "$failures" -ne 0 ]; then
    echo "validate: $failures check(s) failed" >&2
    exit 1
fi
echo "validate: OK"
