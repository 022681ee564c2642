#include "BestScoreRecord.h"

#include "NumberForms.h"
#include "SettingsStore.h"

void BestScoreRecord::Load(SettingsStore& store)
{
    // Both keys from one reading, so that the score never comes from one state of the file and
    // the name from another.
    const std::vector<std::string> texts = store.Read(kSection, {kScoreKey, kNameKey});
    BestScoreText = texts.at(0);
    BestName = texts.at(1);
    BestScore = NumberReading(BestScoreText);
}

void BestScoreRecord::Save(SettingsStore& store) const
{
    store.Save(kSection, {{kScoreKey, PlainForm(BestScore)}, {kNameKey, BestName}});
}
