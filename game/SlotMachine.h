#pragma once

#include "Cabinet.h"
#include "services/Clip.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

class BestScoreRecord;
class ClipPlayer;
class RandomSource;
class SettingsStore;

// The machine's state for a whole run and its handlers, each doing its acts in their fixed order.
// It touches no widget: every effect goes through the cabinet, the clip player and the store.
class SlotMachine
{
public:
    // Reads one of the WAV files of the program folder into a clip (empty when it cannot).
    using WaveLoader = std::function<Clip(const std::string& file)>;

    SlotMachine(Cabinet& cabinet, ClipPlayer& player, RandomSource& random, SettingsStore& store,
                BestScoreRecord& record, WaveLoader loadWave);

    void start();
    void pullLever();
    void spinTick();
    void stopNextReel();
    void stakeChanged();
    void leave();
    void showWinnings();

    // The five sounds, read from the program folder at start.
    struct Clips
    {
        Clip spin;
        Clip uhoh;
        Clip tada;
        Clip jackpot;
        Clip coin;
    };

    double bank() const { return bank_; }
    double stake() const { return stake_; }
    const std::array<std::int16_t, 3>& reelSymbols() const { return reelSymbols_; }
    // -1 while the reel turns, 0 once stopped.
    const std::array<std::int16_t, 3>& reelsSpinning() const { return reelsSpinning_; }
    std::int16_t reelToStop() const { return reelToStop_; }
    const Clips& clips() const { return clips_; }

    // For tests: put the game where play could have brought it.
    void setBankForTest(double bank) { bank_ = bank; }
    void setStakeForTest(double stake) { stake_ = stake; }

private:
    void settle();
    void capStake();
    void showBank();
    std::string leavingText() const;
    void goBankrupt();

    Cabinet& cabinet_;
    ClipPlayer& player_;
    RandomSource& random_;
    SettingsStore& store_;
    BestScoreRecord& record_;
    WaveLoader loadWave_;

    double bank_ = 0;
    double stake_ = 0;
    std::array<std::int16_t, 3> reelSymbols_{};
    std::array<std::int16_t, 3> reelsSpinning_{};
    std::int16_t reelToStop_ = 0;
    Clips clips_;
};
