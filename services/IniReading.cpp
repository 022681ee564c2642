#include "IniReading.h"

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

#include <algorithm>

namespace {

constexpr auto npos = std::string_view::npos;

std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view blanks = " \t";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Where the first "=" and the first semicolon outside quotes stand in a line, and whether the
// library would read the line as it stands: quotes paired, no backslash left open at its end
// (which would join the next line), no semicolon outside quotes (from which on the library takes
// the line for a comment).
struct LineShape
{
    std::size_t equals = npos;
    std::size_t semicolon = npos;
    bool whole = true;
};

LineShape shapeOf(std::string_view line)
{
    LineShape shape;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '\\') {
            if (++i == line.size()) // the escaped character is skipped, whatever it is
                shape.whole = false;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ';' && !quoted) {
            shape.whole = false;
            shape.semicolon = std::min(shape.semicolon, i);
        } else if (c == '=' && !quoted && shape.equals == npos) {
            shape.equals = i;
        }
    }
    shape.whole = shape.whole && !quoted;
    return shape;
}

int digitValue(char c, int base)
{
    const int value = c >= '0' && c <= '9' ? c - '0'
        : c >= 'a' && c <= 'f'             ? c - 'a' + 10
        : c >= 'A' && c <= 'F'             ? c - 'A' + 10
                                           : base;
    return value < base ? value : -1;
}

// A value with the quotes and the backslash escapes of the library's writer undone: \a \b \f \n \r
// \t \v, \x and hexadecimal digits or \ and octal digits for a UTF-16 code unit, and a backslash
// before any other character for that character.
QString unescaped(std::string_view value)
{
    constexpr std::string_view letters = "abfnrtv";
    constexpr std::string_view controls = "\a\b\f\n\r\t\v";
    QString text;
    std::string bytes; // UTF-8 not yet added to the text
    // A byte order mark is a character like any other here, at the start of a run as elsewhere.
    QStringDecoder fromUtf8(QStringDecoder::Utf8,
                            QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const auto addBytes = [&] {
        text += fromUtf8.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
        bytes.clear();
    };
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '"')
            continue;
        if (c != '\\' || i + 1 == value.size()) {
            bytes += c;
            continue;
        }
        const char escaped = value[++i];
        const int base = escaped == 'x' ? 16 : digitValue(escaped, 8) >= 0 ? 8 : 0;
        if (base == 0) {
            const std::size_t letter = letters.find(escaped);
            bytes += letter == npos ? escaped : controls[letter];
            continue;
        }
        if (base == 8)
            --i; // the digit after the backslash is the number's first
        char16_t code = 0;
        bool any = false;
        for (; i + 1 < value.size() && digitValue(value[i + 1], base) >= 0; ++i) {
            code = char16_t(code * base + digitValue(value[i + 1], base));
            any = true;
        }
        if (any) {
            addBytes();
            text += QChar(code);
        }
    }
    addBytes();
    return text;
}

// The text a stored value holds. The writer doubles the "@" in front of a text and wraps a text
// holding a null character in "@String(...)": any other "@" in front marks a typed value.
std::string textOf(std::string_view value)
{
    QString text = unescaped(value);
    const QLatin1String wrapped("@String(");
    if (text.startsWith(wrapped) && text.endsWith(QLatin1Char(')')))
        return text.sliced(wrapped.size(), text.size() - wrapped.size() - 1).toStdString();
    if (text.startsWith(QLatin1String("@@")))
        return text.sliced(1).toStdString();
    if (text.startsWith(QLatin1Char('@')))
        return {};
    return text.toStdString();
}

} // namespace

IniLine readIniLine(std::string_view text)
{
    IniLine line;
    text = trimmed(text);
    if (text.empty())
        return line;
    // A comment, kept as it stands. The library skips a line from a semicolon on; a line that
    // starts with "#" is a line without a key to it, whose quotes and last backslash count as in
    // any other line up to a semicolon: an unpaired quote there would join the lines below.
    const LineShape shape = shapeOf(text);
    if (text.front() == ';' || text.front() == '#') {
        line.kind = IniLine::Comment;
        line.whole = text.front() == ';' || shapeOf(text.substr(0, shape.semicolon)).whole;
        return line;
    }
    line.whole = shape.whole;
    if (text.front() == '[') {
        // A header never closed names its section all the same, as the library reads it.
        const std::size_t close = text.find(']');
        line.kind = IniLine::Section;
        line.name = trimmed(text.substr(1, close == npos ? npos : close - 1));
        line.whole = line.whole && close == text.size() - 1;
    } else if (shape.equals == npos) {
        line.kind = IniLine::Damage;
        line.whole = false;
    } else {
        line.kind = IniLine::Entry;
        line.name = trimmed(text.substr(0, shape.equals));
        line.value = trimmed(text.substr(shape.equals + 1));
    }
    return line;
}

IniReading readIni(std::string_view file, std::string_view section, const std::vector<std::string>& keys)
{
    IniReading reading{std::vector<std::string>(keys.size()), false};
    // A byte order mark is read past; the library would take it for the start of a line.
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    reading.damaged = file.starts_with(byteOrderMark)
        || !QByteArrayView(file.data(), qsizetype(file.size())).isValidUtf8();
    if (file.starts_with(byteOrderMark))
        file.remove_prefix(byteOrderMark.size());
    bool inSection = false;
    forEachIniLine(file, [&](std::string_view text, std::size_t) {
        const IniLine line = readIniLine(text);
        reading.damaged = reading.damaged || !line.whole;
        if (line.kind == IniLine::Section) {
            inSection = line.name == section;
        } else if (line.kind == IniLine::Entry && inSection) {
            const auto key = std::find(keys.begin(), keys.end(), line.name);
            if (key != keys.end())
                reading.texts[std::size_t(key - keys.begin())] = textOf(line.value);
        }
    });
    return reading;
}
