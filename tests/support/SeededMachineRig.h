#pragma once

#include "ActLog.h"
#include "MemorySettingsStore.h"
#include "RecordingCabinet.h"
#include "RecordingClipPlayer.h"
#include "game/SlotMachine.h"
#include "services/BestScoreRecord.h"
#include "services/ClockRandomSource.h"

#include <cstdint>

// A machine on fakes but with the game's own random source, from a fixed seed: the reels stop
// where chance puts them, the same way on every run. Nothing here calls Form_Load, which would
// reseed the source from the clock.
struct SeededMachineRig
{
    explicit SeededMachineRig(std::uint64_t seed) : random(seed) { cabinet.machine = &machine; }

    ActLog log;
    RecordingCabinet cabinet{log};
    RecordingClipPlayer player{log};
    ClockRandomSource random;
    MemorySettingsStore store;
    BestScoreRecord record;
    SlotMachine machine{cabinet, player, random, store, record, [](const std::string& file) { return file; }};
};
