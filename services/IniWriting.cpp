#include "IniWriting.h"

#include "IniReading.h"

#include <QString>

#include <algorithm>

namespace {

// Qt's own writer escapes a hexadecimal digit that follows a numeric escape, which would
// otherwise read as part of it.
bool isHexDigit(char16_t c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

void appendHexEscape(std::string& out, char16_t code)
{
    out += "\\x" + QString::number(code, 16).toStdString();
}

} // namespace

std::string iniValue(const std::string& utf8)
{
    QString text = QString::fromStdString(utf8);
    if (text.contains(QChar::Null))
        text = QStringLiteral("@String(") + text + QLatin1Char(')');
    else if (text.startsWith(QLatin1Char('@')))
        text.prepend(QLatin1Char('@'));

    std::string out;
    bool quoted = false;
    bool escapeNextDigit = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        quoted = quoted || c == u';' || c == u',' || c == u'=';
        if (escapeNextDigit && isHexDigit(c)) {
            appendHexEscape(out, c);
            continue;
        }
        escapeNextDigit = false;
        constexpr std::u16string_view controls = u"\a\b\f\n\r\t\v";
        constexpr std::string_view letters = "abfnrtv";
        if (c == 0) {
            out += "\\0";
            escapeNextDigit = true;
        } else if (const std::size_t control = controls.find(c); control != std::u16string_view::npos) {
            out += '\\';
            out += letters[control];
        } else if (c == u'"' || c == u'\\') {
            out += '\\';
            out += char(c);
        } else if (c <= 0x1F) {
            appendHexEscape(out, c);
            escapeNextDigit = true;
        } else if (QChar::isHighSurrogate(c) && i + 1 < text.size()) {
            out += text.sliced(i, 2).toStdString();
            ++i;
        } else {
            out += QString(QChar(c)).toStdString();
        }
    }
    if (quoted || (!out.empty() && (out.front() == ' ' || out.back() == ' ')))
        out = '"' + out + '"';
    return out;
}

std::string withIniEntries(std::string_view file, std::string_view section,
                           const std::vector<std::pair<std::string, std::string>>& entries)
{
    using Entries = std::vector<std::pair<std::string, std::string>>;
    const auto entryOf = [&entries](const IniLine& line) {
        return line.kind == IniLine::Entry
            ? std::find_if(entries.begin(), entries.end(), [&line](const auto& entry) { return entry.first == line.name; })
            : entries.end();
    };

    // The library reads every header of the section as one section: the keys are looked for
    // under each, and new ones go below the last entry under the first (a comment below it may
    // be about what follows).
    std::vector<bool> present(entries.size(), false);
    std::size_t newKeysAt = std::string_view::npos;
    int headers = 0;
    bool inSection = false;
    forEachIniLine(file, [&](std::string_view text, std::size_t start) {
        const IniLine line = readIniLine(text);
        if (line.kind == IniLine::Section) {
            inSection = line.name == section;
            headers += inSection ? 1 : 0;
        }
        if (!inSection || line.kind == IniLine::Blank || line.kind == IniLine::Comment)
            return;
        if (const auto entry = entryOf(line); entry != entries.end())
            present[std::size_t(entry - entries.begin())] = true;
        if (headers == 1)
            newKeysAt = start + text.size();
    });

    std::string added;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!present[i])
            added += entries[i].first + '=' + iniValue(entries[i].second) + '\n';
    }

    std::string written;
    std::size_t copied = 0; // the file's bytes before this are in `written`
    const auto copyTo = [&](std::size_t offset) {
        written.append(file.substr(copied, offset - copied));
        copied = offset;
    };
    inSection = false;
    forEachIniLine(file, [&](std::string_view text, std::size_t start) {
        const IniLine line = readIniLine(text);
        if (line.kind == IniLine::Section)
            inSection = line.name == section;
        if (const Entries::const_iterator entry = entryOf(line); inSection && entry != entries.end()) {
            copyTo(start);
            written += entry->first + '=' + iniValue(entry->second);
            copied = start + text.size();
        }
        if (start + text.size() == newKeysAt && !added.empty()) {
            // Behind the line and its line end ("\r\n" counts as one), or a line end of its own.
            const std::size_t lineEnd = file.substr(newKeysAt).starts_with("\r\n") ? 2 : 1;
            copyTo(std::min(newKeysAt + lineEnd, file.size()));
            if (newKeysAt == file.size())
                written += '\n';
            written += added;
        }
    });
    copyTo(file.size());
    if (newKeysAt != std::string_view::npos || added.empty())
        return written;
    // A new section at the end, a blank line before it as the library writes one.
    if (!written.empty())
        written += written.back() == '\n' || written.back() == '\r' ? "\n" : "\n\n";
    return written + '[' + std::string(section) + "]\n" + added;
}
