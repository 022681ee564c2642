#pragma once

#include "ClipPlayer.h"

class BestScoreRecord;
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
    // Reads a clip file for the player to keep.
    ClipReader loadWave;
};
