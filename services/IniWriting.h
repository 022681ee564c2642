#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A text as the settings library writes it for a value in the INI form, so that the library and
// the game's own reader both read it back unchanged: escapes for control characters, quotes and
// backslashes, quotes around a text holding "," ";" "=" or blanks at either end, a doubled "@" in
// front, and a text holding a null character wrapped in "@String(...)".
std::string iniValue(const std::string& text);

// A settings file with some keys of one section set to new texts. A line of such a key is
// rewritten where it stands; a key not in the file yet goes below the section's last line, and a
// section not in the file yet at its end. Every other line is kept as it was, byte for byte, so
// that what a file holds besides the keys is never lost. The file must read whole.
std::string withIniEntries(std::string_view file, std::string_view section,
                           const std::vector<std::pair<std::string, std::string>>& entries);
