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
    // The stored texts of the keys, in their order, all from one reading of the store: the empty
    // text for a key that is not stored or cannot be read, and for all of them when the store
    // cannot be read.
    virtual std::vector<std::string> read(const std::string& section, const std::vector<std::string>& keys) = 0;
    // Writes all entries in one go: afterwards the store holds all of them or none.
    // Throws SettingsWriteError when the write fails.
    virtual void save(const std::string& section, const Entries& entries) = 0;
};
