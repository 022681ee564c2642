#pragma once

#include <string>

class SettingsStore;

// The best final bank on record and its holder: the only state kept from one run to the next.
// Read once at start-up; written only by a quit that beats it.
class BestScoreRecord
{
public:
    // File format: do not rename. The players' settings files hold the record under these names.
    static constexpr const char* kSection = "Settings";
    static constexpr const char* kScoreKey = "HautScore";
    static constexpr const char* kNameKey = "NomScore";

    double bestScore = 0;
    std::string bestName;

    void load(SettingsStore& store);
    // Both keys in one write, so that a failure never leaves a new score beside an old name.
    // Throws SettingsWriteError.
    void save(SettingsStore& store) const;
};
