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

bool BestScoreRecord::isBeatenBy(double bank, SettingsStore& store) const
{
    return bank > bestScore && bank > readNumber(store.read(kSection, {kScoreKey}).at(0));
}

bool BestScoreRecord::save(SettingsStore& store) const
{
    return store.update(kSection, {kScoreKey}, [this](const std::vector<std::string>& stored) {
        return bestScore > readNumber(stored.at(0))
            ? std::optional<SettingsStore::Entries>({{kScoreKey, plainForm(bestScore)}, {kNameKey, bestName}})
            : std::nullopt;
    });
}
