#pragma once

#include "Cabinet.h"
#include "services/ClipPlayer.h"

#include <array>
#include <string>

class BestScoreRecord;
class RandomSource;
class SettingsStore;

// The machine's state for a whole run and its handlers, each doing its acts in their fixed order.
// It touches no widget: every effect goes through the cabinet, the clip player and the store.
class SlotMachine
{
public:
    // readClip reads one of the clip files, for the player to keep.
    SlotMachine(Cabinet& cabinet, ClipPlayer& player, RandomSource& random, SettingsStore& store,
                BestScoreRecord& record, ClipReader readClip);

    void start();
    void pullLever();
    void spinTick();
    void stopNextReel();
    void stakeChanged();
    void leave();
    void showWinnings();

private:
    // Lets the tests see the state kept here and set it where play could have brought it
    // (tests/support/MachineProbe.h).
    friend struct MachineProbe;

    void settle();
    void capStake();
    void showBank();
    void goBankrupt();

    Cabinet& cabinet_;
    ClipPlayer& player_;
    RandomSource& random_;
    SettingsStore& store_;
    BestScoreRecord& record_;
    ClipReader readClip_;

    double bank_ = 0;
    double stake_ = 0;
    std::array<Symbol, 3> reelSymbols_{};
    std::array<bool, 3> reelsTurning_{};
    int reelToStop_ = 0;
};
