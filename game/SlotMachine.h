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

    void Form_Load();
    void cmdSpin_Click();
    void timSpin_Timer();
    void timStop_Timer();
    void VScroll1_Change();
    void VScroll1_Scroll();
    void cmdExit_Click();
    void Command1_Click();

    double Banque = 0;
    double Mise = 0;
    std::array<std::int16_t, 3> ReelSymbol{};
    std::array<std::int16_t, 3> ReelSpinning{}; // -1 while the reel turns, 0 once stopped
    std::int16_t ReelToStop = 0;
    int JackpotWon = 0;

    Clip SndSpin;
    Clip SndUhoh;
    Clip SndTada;
    Clip SndJackpot;
    Clip SndCoin;

private:
    void Settle();
    void CapStake();
    void TakeStakeFromScrollBar();
    void ShowBank();
    std::string LeavingText() const;
    void Bankrupt();

    Cabinet& cabinet_;
    ClipPlayer& player_;
    RandomSource& random_;
    SettingsStore& store_;
    BestScoreRecord& record_;
    WaveLoader loadWave_;
};
