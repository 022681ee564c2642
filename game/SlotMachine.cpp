#include "SlotMachine.h"

#include "Paytable.h"
#include "services/BestScoreRecord.h"
#include "services/ClipPlayer.h"
#include "services/NumberForms.h"
#include "services/RandomSource.h"
#include "services/SettingsStore.h"

#include <cmath>
#include <utility>

namespace {

constexpr int kLastReel = 2;
constexpr int kHighestStake = 50;
const std::string kEuro = " €";

} // namespace

SlotMachine::SlotMachine(Cabinet& cabinet, ClipPlayer& player, RandomSource& random,
                         SettingsStore& store, BestScoreRecord& record, WaveLoader loadWave)
    : cabinet_(cabinet), player_(player), random_(random), store_(store), record_(record),
      loadWave_(std::move(loadWave))
{
}

void SlotMachine::start()
{
    record_.load(store_);
    random_.randomize();
    bank_ = 100;
    cabinet_.setBestScoreLines("Meilleur score :" + spacedForm(record_.bestScore) + kEuro,
                               "Réalisé par : " + record_.bestName);
    showBank();
    stake_ = 1;
    cabinet_.setStakeMaximum(kHighestStake);
    // Decoration until the first pull: reelSymbols_ stays as it is.
    for (int reel = 0; reel <= kLastReel; ++reel)
        cabinet_.showReel(reel, randomSymbol(random_));
    clips_.spin = loadWave_("spin.wav");
    clips_.uhoh = loadWave_("uhoh.wav");
    clips_.tada = loadWave_("tada.wav");
    clips_.jackpot = loadWave_("jackpot.wav");
    clips_.coin = loadWave_("coin.wav");
}

void SlotMachine::pullLever()
{
    cabinet_.setSpinControlsEnabled(false);
    if (!(bank_ > 0)) {
        goBankrupt();
        return;
    }
    // The coin is heard before the bank drops; the last result stays on show until the first tick.
    player_.play(clips_.coin, PlayMode::Wait);
    bank_ -= stake_;
    showBank();
    reelToStop_ = 0;
    reelsSpinning_ = {-1, -1, -1};
    cabinet_.startTimers();
}

void SlotMachine::spinTick()
{
    player_.play(clips_.spin, PlayMode::Async);
    cabinet_.setFrameCaption("Ca roule ...");
    for (int reel = 0; reel <= kLastReel; ++reel) {
        if (reelsSpinning_[reel] != 0)
            cabinet_.showReel(reel, randomSymbol(random_));
    }
}

void SlotMachine::stopNextReel()
{
    reelsSpinning_[reelToStop_] = 0;
    reelSymbols_[reelToStop_] = randomSymbol(random_);
    cabinet_.showReel(reelToStop_, static_cast<Symbol>(reelSymbols_[reelToStop_]));
    if (reelToStop_ < kLastReel) {
        ++reelToStop_;
        return;
    }
    settle();
}

void SlotMachine::settle()
{
    cabinet_.stopTimers();
    const Evaluation result = evaluateReels(static_cast<Symbol>(reelSymbols_[0]),
                                            static_cast<Symbol>(reelSymbols_[1]),
                                            static_cast<Symbol>(reelSymbols_[2]), stake_);
    bank_ += result.gain;
    showBank();
    // Before the result: a cap that moves the stake has its coin heard ahead of the result's clip.
    capStake();

    if (result.jackpot) {
        cabinet_.setFrameCaption("Jackpot !!! Gagné " + wholeForm(result.gain) + kEuro);
        player_.play(clips_.jackpot, PlayMode::Wait);
    } else if (result.gain <= 0) {
        cabinet_.setFrameCaption("Perdu !");
        player_.play(clips_.uhoh, PlayMode::Wait);
    } else {
        cabinet_.setFrameCaption("Gagné " + wholeForm(result.gain) + kEuro);
        player_.play(clips_.tada, PlayMode::Wait);
    }
    cabinet_.setFrameCaption(cabinet_.frameCaption() + " - Banque " + wholeForm(bank_) + kEuro);
    cabinet_.setSpinControlsEnabled(true);
}

void SlotMachine::capStake()
{
    // Back to the highest stake first, so that a win lifts the cap an earlier loss set.
    cabinet_.setStakeMaximum(kHighestStake);
    if (cabinet_.stakeMaximum() > bank_)
        cabinet_.setStakeMaximum(static_cast<std::int16_t>(std::lround(bank_)));
}

void SlotMachine::stakeChanged()
{
    player_.play(clips_.coin, PlayMode::Wait);
    stake_ = cabinet_.stakeValue();
    cabinet_.setStakeLabel(plainForm(cabinet_.stakeValue()));
}

void SlotMachine::leave()
{
    if (bank_ > record_.bestScore) {
        record_.bestScore = bank_;
        player_.play(clips_.jackpot, PlayMode::Wait);
        record_.bestName = cabinet_.askBestName(record_.bestScore);
        bool kept = false;
        try {
            kept = record_.save(store_);
        } catch (const SettingsWriteError& error) {
            // A store that fails ends the game, as any failure of the store does, but says why.
            cabinet_.showMessage(std::string("Le meilleur score n'a pas pu être enregistré dans le "
                                             "fichier de réglages :\n")
                                     + error.what(),
                                 "Orvane", MessageIcon::Critical);
            cabinet_.endProgram();
            return;
        }
        if (kept) {
            player_.play(clips_.tada, PlayMode::Wait);
            cabinet_.showMessage(leavingText(), "Bravo ! - Meilleur score !", MessageIcon::Information);
            cabinet_.endProgram();
            return;
        }
        // Another copy of the game stored a higher record since this one started: that record
        // stays, and the player leaves as from any quit that sets none.
    }
    if (bank_ > 0) {
        player_.play(clips_.tada, PlayMode::Wait);
        cabinet_.showMessage(leavingText(), "Game Over", MessageIcon::Information);
        cabinet_.endProgram();
        return;
    }
    goBankrupt();
}

void SlotMachine::showWinnings()
{
    player_.play(clips_.coin, PlayMode::Wait);
    cabinet_.showWinningsWindow();
}

void SlotMachine::showBank()
{
    cabinet_.setBankLabel(spacedForm(bank_) + kEuro);
}

std::string SlotMachine::leavingText() const
{
    return "Bravo ! - Vous quittez avec" + spacedForm(bank_) + " Euros.";
}

void SlotMachine::goBankrupt()
{
    player_.play(clips_.uhoh, PlayMode::Wait);
    cabinet_.showMessage("Faillite ! La banque ne fait pas de crédit !", "Game Over",
                         MessageIcon::Critical);
    cabinet_.endProgram();
}
