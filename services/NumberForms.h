#pragma once

#include <string>
#include <string_view>

// The four ways the game turns numbers into text and text into numbers.

// A leading space for a value that is not negative, else "-", then the shortest digits
// with "." as separator: 100 gives " 100".
std::string spacedForm(double value);

// Rounded to a whole number, no leading space: 5000 gives "5000".
std::string wholeForm(double value);

// No leading space; a whole number gives just its digits. A fraction is written with "." in any
// locale, so that what the game stores reads back as the same number.
std::string plainForm(double value);

// The decimal number at the start of a text, blanks ignored, "." as separator. A text that
// does not start with a number, or whose number is too large for a double, reads as 0.
double readNumber(std::string_view text);
