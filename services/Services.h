#pragma once

#include "Clip.h"

#include <functional>
#include <string>

class BestScoreRecord;
class ClipPlayer;
class LinkOpener;
class RandomSource;
class SettingsStore;

// The runtime the windows work on, created once at start and handed to them.
struct Services
{
    ClipPlayer& clips;
    RandomSource& random;
    SettingsStore& store;
    BestScoreRecord& record;
    LinkOpener& links;
    std::function<Clip(const std::string& file)> loadWave;
};
