#include "BestScoreRecord.h"

#include "NumberForms.h"
#include "SettingsStore.h"

void BestScoreRecord::load(SettingsStore& store)
{
    // Both keys from one reading, so that the score never comes from one state of the file and
    // the name from another.
    const std::vector<std::string> texts = store.read(kSection, {kScoreKey, kNameKey});
    bestScore = readNumber(texts.at(0));
    bestName = texts.at(1);
}

void BestScoreRecord::save(SettingsStore& store) const
{
    store.save(kSection, {{kScoreKey, plainForm(bestScore)}, {kNameKey, bestName}});
}
