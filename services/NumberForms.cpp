#include "NumberForms.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace {

// Outside these magnitudes numbers are written with an exponent ("1E+15", "1E-06"), as a pocket
// calculator would, instead of a long run of digits that would not fit the buffer: a damaged
// settings file can hold any number.
constexpr double kLargestFixed = 1e15;
constexpr double kSmallestFixed = 1e-5;

std::string shortestDigits(double value)
{
    char buffer[64];
    const double magnitude = std::fabs(value);
    const bool fixed = magnitude == 0 || (magnitude >= kSmallestFixed && magnitude < kLargestFixed);
    const auto format = fixed ? std::chars_format::fixed : std::chars_format::scientific;
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format);
    std::string digits(buffer, result.ptr);
    if (format == std::chars_format::scientific) {
        // "1e+15" -> "1E+15", "1e-06" -> "1E-06"
        for (char& c : digits) {
            if (c == 'e')
                c = 'E';
        }
    }
    return digits;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::string spacedForm(double value)
{
    if (value == 0)
        value = 0; // no "-0"
    // The digits are appended to the space rather than inserted in front of it: GCC 12 takes
    // the insertion for an overlapping copy at -O3 (-Wrestrict).
    std::string form = value < 0 ? "" : " ";
    return form += shortestDigits(value);
}

std::string wholeForm(double value)
{
    const double whole = std::round(value);
    return shortestDigits(whole == 0 ? 0 : whole);
}

std::string plainForm(double value)
{
    return shortestDigits(value == 0 ? 0 : value);
}

double readNumber(std::string_view text)
{
    // Gather the number at the start of the text, dropping blanks wherever they stand, into a
    // plain decimal literal; anything else ends it. Only decimal digits count: "nan", "inf" and
    // "0x10" read as the number before their letters.
    std::string literal;
    std::size_t i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && isBlank(text[i]))
            ++i;
    };
    auto takeDigits = [&] {
        std::size_t taken = 0;
        for (skipBlanks(); i < text.size() && isDigit(text[i]); skipBlanks()) {
            literal += text[i++];
            ++taken;
        }
        return taken;
    };

    skipBlanks();
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';

    std::size_t mantissaDigits = takeDigits();
    if (i < text.size() && text[i] == '.') {
        literal += text[i++];
        mantissaDigits += takeDigits();
    }
    if (mantissaDigits == 0)
        return 0;

    if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        const std::size_t mark = literal.size();
        const std::size_t resume = i;
        literal += 'e';
        ++i;
        skipBlanks();
        if (i < text.size() && (text[i] == '-' || text[i] == '+'))
            literal += text[i++];
        if (takeDigits() == 0) { // "12e" or "12e-": the number ends before the letter
            literal.resize(mark);
            i = resume;
        }
    }

    double value = 0;
    const auto result = std::from_chars(literal.data(), literal.data() + literal.size(), value);
    if (result.ec != std::errc() || !std::isfinite(value))
        return 0;
    return (negative ? -value : value) + 0.0; // + 0.0 turns -0 into 0
}
