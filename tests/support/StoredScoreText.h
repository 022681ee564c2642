#pragma once

#include "services/BestScoreRecord.h"
#include "services/SettingsStore.h"

#include <string>

// The best score as the store holds it, the text itself, from where the record reads it.
inline std::string storedScoreText(SettingsStore& store)
{
    return store.read(BestScoreRecord::kSection, {BestScoreRecord::kScoreKey}).at(0);
}
