#include "BestScoreRecord.h"

#include "NumberForms.h"
#include "SettingsStore.h"

void BestScoreRecord::Load(SettingsStore& store)
{
    BestScore = 0;
    BestScoreText = store.Read(kSection, kScoreKey);
    BestName = store.Read(kSection, kNameKey);
    BestScore = NumberReading(BestScoreText);
}

void BestScoreRecord::Save(SettingsStore& store) const
{
    store.Save(kSection, {{kScoreKey, PlainForm(BestScore)}, {kNameKey, BestName}});
}
