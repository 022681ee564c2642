#pragma once

#include "ActLog.h"
#include "MachineProbe.h"
#include "MemorySettingsStore.h"
#include "RecordingCabinet.h"
#include "RecordingClipPlayer.h"
#include "ScriptedRandom.h"
#include "game/SlotMachine.h"
#include "services/BestScoreRecord.h"
#include "services/ClockRandomSource.h"

#include <initializer_list>
#include <utility>

// A machine on fakes: every effect lands in one log and each clip holds its file's name. The
// random draws come from the given source, scripted or the game's own from a fixed seed; the
// record lives in memory, or in the given store.
template<typename Random, typename Store = MemorySettingsStore>
struct BasicMachineRig
{
    ActLog log;
    RecordingCabinet cabinet{log};
    RecordingClipPlayer player{log};
    Random random;
    Store store;
    BestScoreRecord record;
    SlotMachine machine{cabinet, player, random, store, record, [this](const std::string& file) {
                            log.push_back("load " + file);
                            return file;
                        }};

    template<typename... SourceArguments>
    explicit BasicMachineRig(SourceArguments&&... arguments)
        : random(std::forward<SourceArguments>(arguments)...)
    {
        cabinet.machine = &machine;
    }

    // Start-up with any three pictures on the reels, then a clean log.
    void load()
    {
        random.queueSymbols({Lemon, Lemon, Lemon});
        machine.start();
        log.clear();
    }

    void setBankAndStake(double bank, int stake)
    {
        MachineProbe::setBank(machine, bank);
        MachineProbe::setStake(machine, stake);
        cabinet.stakeBarValue = stake;
    }

    // One pull and the ticks that follow, each reel stopping on the given symbol, with one
    // animation tick before each stop. Only what the settlement does is left in the log.
    void spin(Symbol first, Symbol second, Symbol third)
    {
        machine.pullLever();
        int spinning = 3;
        for (Symbol stop : {first, second, third}) {
            for (int reel = 0; reel < spinning; ++reel)
                random.queueDraws({0.0});
            machine.spinTick();
            random.queueSymbols({stop});
            if (spinning == 1)
                log.clear();
            machine.stopNextReel();
            --spinning;
        }
    }
};

// Draws scripted by each test.
using MachineRig = BasicMachineRig<ScriptedRandom>;
// The game's own random source from a fixed seed: the reels stop where chance puts them, the same
// way on every run. Its tests do not call start(), which would reseed the source from the clock.
using SeededMachineRig = BasicMachineRig<ClockRandomSource>;
