#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

// What one reading of a settings file in the INI form finds for some keys of one section.
//
// The file is read line by line: each line is a section header, a key and its value, or damage,
// and a damaged line never changes how another one reads. (The settings library's own reader lets
// a stray quote, or a backslash at the end of a line, join the lines below it to one value: one
// such line can hide a whole section without a word.) A value is read as the library writes it,
// quotes and backslash escapes undone; an unquoted comma or semicolon stays part of the text.
// Comment lines, blank lines, and the sections and keys the game does not know read whole.
struct IniReading
{
    // The texts of the keys asked, in their order: the empty text for a key that is not stored,
    // and for one that holds a typed value ("@Variant(...)" and the like), which is no text.
    std::vector<std::string> texts;
    // Some line is not as the library writes them, and a rewrite by the library would lose it.
    bool damaged = false;
};

IniReading readIni(std::string_view file, std::string_view section, const std::vector<std::string>& keys);

// One line of a settings file, blanks around it left out, as the reader takes it. A comment is a
// line that starts with "#" or ";".
struct IniLine
{
    enum Kind { Blank, Comment, Section, Entry, Damage };
    Kind kind = Blank;
    std::string_view name;  // the section's name, or the entry's key
    std::string_view value; // the entry's value as stored, quotes and escapes still in it
    bool whole = true;      // read by the library as it stands: nothing on it would be lost
};

IniLine readIniLine(std::string_view line);

// Where each line of a file ends, "\r" and "\n" alike: calls `line` with the line, without its end,
// and the line's offset in the file.
template<typename LineHandler>
void forEachIniLine(std::string_view file, LineHandler line)
{
    for (std::size_t start = 0; start < file.size();) {
        const std::size_t end = std::min(file.find_first_of("\r\n", start), file.size());
        line(file.substr(start, end - start), start);
        start = end + 1;
    }
}
