#pragma once

#include <functional>
#include <optional>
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
    // What to write, given the texts of some keys as stored now: the entries, or nothing.
    using Change = std::function<std::optional<Entries>(const std::vector<std::string>& stored)>;
    // Reads the keys as read() does and writes the entries that `change` makes of their texts, all
    // of them in one go: afterwards the store holds all of them or none. No other writer, in this
    // program or another, comes between the reading and the write. Returns whether it wrote.
    // Throws SettingsWriteError when the write fails.
    virtual bool update(const std::string& section, const std::vector<std::string>& keys, const Change& change) = 0;
};
