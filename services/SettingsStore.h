#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// A write of the settings store that did not reach the disk. what() names the file.
class SettingsWriteError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The per-user settings store of the game: texts under a section and a key.
class SettingsStore
{
public:
    using Entries = std::vector<std::pair<std::string, std::string>>;

    virtual ~SettingsStore() = default;
    // The stored text, or the empty text when nothing is stored or the store cannot be read.
    virtual std::string Read(const std::string& section, const std::string& key) = 0;
    // Writes all entries in one go: afterwards the store holds all of them or none.
    // Throws SettingsWriteError when the write fails.
    virtual void Save(const std::string& section, const Entries& entries) = 0;
};
