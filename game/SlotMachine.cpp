#include "SlotMachine.h"

#include "Paytable.h"
#include "services/BestScoreRecord.h"
#include "services/NumberForms.h"
#include "services/RandomSource.h"
#include "services/SettingsStore.h"

#include <cmath>
#include <utility>

namespace {

constexpr int kLastReel = 2;

} // namespace

SlotMachine::SlotMachine(Cabinet& cabinet, ClipPlayer& player, RandomSource& random,
                         SettingsStore& store, BestScoreRecord& record, ClipReader readClip)
    : cabinet_(cabinet), player_(player), random_(random), store_(store), record_(record),
      readClip_(std::move(readClip))
{
}

void SlotMachine::start()
{
    record_.load(store_);
    random_.randomize();
    bank_ = 100;
    cabinet_.showBestScore(record_.bestScore, record_.bestName);
    showBank();
    stake_ = 1;
    cabinet_.setStakeMaximum(kHighestStake);
    // Decoration until the first pull: reelSymbols_ stays as it is.
    for (int reel = 0; reel <= kLastReel; ++reel)
        cabinet_.showReel(reel, randomSymbol(random_), false);
    player_.loadClips(readClip_);
}

void SlotMachine::pullLever()
{
    cabinet_.setSpinControlsEnabled(false);
    if (!(bank_ > 0)) {
        goBankrupt();
        return;
    }
    // The coin is heard before the bank drops; the last result stays on show until the first tick.
    player_.play(Sound::Coin, PlayMode::Wait);
    bank_ -= stake_;
    showBank();
    reelToStop_ = 0;
    reelsTurning_ = {true, true, true};
    cabinet_.startTimers();
}

void SlotMachine::spinTick()
{
    player_.play(Sound::Spin, PlayMode::Async);
    cabinet_.showSpinning();
    for (int reel = 0; reel <= kLastReel; ++reel) {
        if (reelsTurning_[reel])
            cabinet_.showReel(reel, randomSymbol(random_), true);
    }
}

void SlotMachine::stopNextReel()
{
    reelsTurning_[reelToStop_] = false;
    reelSymbols_[reelToStop_] = randomSymbol(random_);
    cabinet_.showReel(reelToStop_, reelSymbols_[reelToStop_], false);
    if (reelToStop_ < kLastReel) {
        ++reelToStop_;
        return;
    }
    settle();
}

void SlotMachine::settle()
{
    cabinet_.stopTimers();
    const Evaluation result = evaluateReels(reelSymbols_[0], reelSymbols_[1], reelSymbols_[2], stake_);
    bank_ += result.gain;
    showBank();
    // Before the result: a cap that moves the stake has its coin heard ahead of the result's clip.
    capStake();

    Outcome outcome = Outcome::Won;
    Sound sound = Sound::Tada;
    if (result.jackpot) {
        outcome = Outcome::Jackpot;
        sound = Sound::Jackpot;
    } else if (result.gain <= 0) {
        outcome = Outcome::Lost;
        sound = Sound::Uhoh;
    }
    cabinet_.showResult(outcome, result.gain, std::nullopt);
    player_.play(sound, PlayMode::Wait);
    // The bank joins the result once its clip has been heard.
    cabinet_.showResult(outcome, result.gain, bank_);
    cabinet_.setSpinControlsEnabled(true);
}

void SlotMachine::capStake()
{
    // Back to the highest stake first, so that a win lifts the cap an earlier loss set.
    cabinet_.setStakeMaximum(kHighestStake);
    if (kHighestStake > bank_)
        cabinet_.setStakeMaximum(static_cast<int>(std::lround(bank_)));
}

void SlotMachine::stakeChanged()
{
    player_.play(Sound::Coin, PlayMode::Wait);
    stake_ = cabinet_.stakeValue();
    cabinet_.setStakeLabel(plainForm(stake_));
}

void SlotMachine::leave()
{
    if (record_.isBeatenBy(bank_, store_)) {
        record_.bestScore = bank_;
        player_.play(Sound::Jackpot, PlayMode::Wait);
        record_.bestName = cabinet_.askBestName(record_.bestScore);
        bool kept = false;
        try {
            kept = record_.save(store_);
        } catch (const SettingsWriteError& error) {
            // A store that fails ends the game, as any failure of the store does, but says why.
            cabinet_.showRecordFailure(error.what());
            cabinet_.endProgram();
            return;
        }
        if (kept) {
            player_.play(Sound::Tada, PlayMode::Wait);
            cabinet_.showLeaving(bank_, true);
            cabinet_.endProgram();
            return;
        }
        // Another copy of the game stored a higher record while this one asked the name: that
        // record stays, and the player leaves as from any quit that sets none.
    }
    if (bank_ > 0) {
        player_.play(Sound::Tada, PlayMode::Wait);
        cabinet_.showLeaving(bank_, false);
        cabinet_.endProgram();
        return;
    }
    goBankrupt();
}

void SlotMachine::showWinnings()
{
    player_.play(Sound::Coin, PlayMode::Wait);
    cabinet_.showWinningsWindow();
}

void SlotMachine::showBank()
{
    cabinet_.setBankLabel(bank_);
}

void SlotMachine::goBankrupt()
{
    player_.play(Sound::Uhoh, PlayMode::Wait);
    cabinet_.showBankrupt();
    cabinet_.endProgram();
}
