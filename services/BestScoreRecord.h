#pragma once

#include <string>

class SettingsStore;

// The best final bank on record and its holder: the only state kept from one run to the next.
// Read at start-up and again at a quit that beats it; written only by such a quit.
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
    // Whether a record was read: with none stored, the score reads as 0 and no one holds it.
    bool held() const { return bestScore != 0 || !bestName.empty(); }
    // Whether a final bank beats the record: the one read at start-up, and the one stored now,
    // which another copy of the game may have raised since.
    [[nodiscard]] bool isBeatenBy(double bank, SettingsStore& store) const;
    // Stores the record if it beats the one stored now, which another copy of the game may have
    // stored since this one started: a record is only ever replaced by a higher one. Both keys in
    // one write, so that a failure never leaves a new score beside an old name. Returns whether
    // the record was kept. Throws SettingsWriteError.
    [[nodiscard]] bool save(SettingsStore& store) const;
};
