/*
 * Keeps every setting in one map keyed "section/key", so the code under test reads and updates a
 * record without any file. update runs the change on the current texts before it checks
 * failWrites, and saves counts only the updates that stored something.
 */
#pragma once

#include "services/SettingsStore.h"

#include <map>

// A settings store in memory; failWrites makes every write throw before anything is stored.
class MemorySettingsStore : public SettingsStore
{
public:
    std::vector<std::string> read(const std::string& section, const std::vector<std::string>& keys) override
    {
        // One text per key, in the order of the keys; a key never written reads as an empty
        // string.
        std::vector<std::string> texts;
        for (const std::string& key : keys) {
            const auto found = values.find(section + "/" + key);
            texts.push_back(found == values.end() ? std::string() : found->second);
        }
        return texts;
    }

    bool update(const std::string& section, const std::vector<std::string>& keys, const Change& change) override
    {
        const std::optional<Entries> entries = change(read(section, keys));
        // The change returned no entries: nothing is stored, saves stays as it was, and the caller
        // gets false.
        if (!entries)
            return false;
        // Thrown before the loop below, so a failed write leaves values exactly as they were.
        if (failWrites)
            throw SettingsWriteError("/home/joueur/.config/Orvane/Orvane.conf");
        for (const auto& [key, text] : *entries)
            values[section + "/" + key] = text;
        ++saves;
        return true;
    }

    std::map<std::string, std::string> values;
    bool failWrites = false;
    int saves = 0;
};
