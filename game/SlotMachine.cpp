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

void SlotMachine::Form_Load()
{
    record_.Load(store_);
    random_.Randomize();
    Banque = 100;
    cabinet_.SetBestScoreLines("Meilleur score :" + SpacedForm(record_.BestScore) + kEuro,
                               "Réalisé par : " + record_.BestName);
    ShowBank();
    Mise = 1;
    cabinet_.SetStakeMaximum(kHighestStake);
    // Decoration until the first pull: ReelSymbol stays as it is.
    for (int reel = 0; reel <= kLastReel; ++reel)
        cabinet_.ShowReel(reel, RandomSymbol(random_));
    SndSpin = loadWave_("spin.wav");
    SndUhoh = loadWave_("uhoh.wav");
    SndTada = loadWave_("tada.wav");
    SndJackpot = loadWave_("jackpot.wav");
    SndCoin = loadWave_("coin.wav");
}

void SlotMachine::cmdSpin_Click()
{
    cabinet_.SetSpinControlsEnabled(false);
    if (!(Banque > 0)) {
        Bankrupt();
        return;
    }
    player_.Play(SndCoin, PlayMode::Wait);
    Banque -= Mise;
    ShowBank();
    ReelToStop = 0;
    ReelSpinning = {-1, -1, -1};
    cabinet_.StartTimers();
}

void SlotMachine::timSpin_Timer()
{
    player_.Play(SndSpin, PlayMode::Async);
    cabinet_.SetFrameCaption("Ca roule ...");
    for (int reel = 0; reel <= kLastReel; ++reel) {
        if (ReelSpinning[reel] != 0)
            cabinet_.ShowReel(reel, RandomSymbol(random_));
    }
}

void SlotMachine::timStop_Timer()
{
    JackpotWon = 0;
    ReelSpinning[ReelToStop] = 0;
    ReelSymbol[ReelToStop] = RandomSymbol(random_);
    cabinet_.ShowReel(ReelToStop, static_cast<Symbol>(ReelSymbol[ReelToStop]));
    if (ReelToStop < kLastReel) {
        ++ReelToStop;
        return;
    }
    Settle();
}

void SlotMachine::Settle()
{
    cabinet_.StopTimers();
    const Evaluation result = EvaluateReels(static_cast<Symbol>(ReelSymbol[0]),
                                            static_cast<Symbol>(ReelSymbol[1]),
                                            static_cast<Symbol>(ReelSymbol[2]), Mise);
    if (result.Jackpot)
        JackpotWon = 1;
    Banque += result.Gain;
    ShowBank();
    CapStake();

    if (JackpotWon == 1) {
        cabinet_.SetFrameCaption("Jackpot !!! Gagné " + WholeForm(result.Gain) + kEuro);
        player_.Play(SndJackpot, PlayMode::Wait);
        JackpotWon = 0;
    } else if (result.Gain <= 0) {
        cabinet_.SetFrameCaption("Perdu !");
        player_.Play(SndUhoh, PlayMode::Wait);
    } else {
        cabinet_.SetFrameCaption("Gagné " + WholeForm(result.Gain) + kEuro);
        player_.Play(SndTada, PlayMode::Wait);
    }
    cabinet_.SetFrameCaption(cabinet_.FrameCaption() + " - Banque " + WholeForm(Banque) + kEuro);
    cabinet_.SetSpinControlsEnabled(true);
}

void SlotMachine::CapStake()
{
    cabinet_.SetStakeMaximum(kHighestStake);
    if (cabinet_.StakeMaximum() > Banque)
        cabinet_.SetStakeMaximum(static_cast<std::int16_t>(std::lround(Banque)));
}

void SlotMachine::VScroll1_Change()
{
    TakeStakeFromScrollBar();
}

void SlotMachine::VScroll1_Scroll()
{
    TakeStakeFromScrollBar();
}

void SlotMachine::TakeStakeFromScrollBar()
{
    player_.Play(SndCoin, PlayMode::Wait);
    Mise = cabinet_.StakeValue();
    cabinet_.SetStakeLabel(PlainForm(cabinet_.StakeValue()));
}

void SlotMachine::cmdExit_Click()
{
    if (Banque > record_.BestScore) {
        record_.BestScore = Banque;
        player_.Play(SndJackpot, PlayMode::Wait);
        record_.BestName = cabinet_.AskBestName(record_.BestScore);
        try {
            record_.Save(store_);
        } catch (const SettingsWriteError& error) {
            cabinet_.ShowMessage(std::string("Le meilleur score n'a pas pu être enregistré dans le "
                                             "fichier de réglages :\n")
                                     + error.what(),
                                 "Orvane", MessageIcon::Critical);
            cabinet_.End();
            return;
        }
        player_.Play(SndTada, PlayMode::Wait);
        cabinet_.ShowMessage(LeavingText(), "Bravo ! - Meilleur score !", MessageIcon::Information);
        cabinet_.End();
        return;
    }
    if (Banque > 0) {
        player_.Play(SndTada, PlayMode::Wait);
        cabinet_.ShowMessage(LeavingText(), "Game Over", MessageIcon::Information);
        cabinet_.End();
        return;
    }
    Bankrupt();
}

void SlotMachine::Command1_Click()
{
    player_.Play(SndCoin, PlayMode::Wait);
    cabinet_.ShowInformationWindow();
}

void SlotMachine::ShowBank()
{
    cabinet_.SetBankLabel(SpacedForm(Banque) + kEuro);
}

std::string SlotMachine::LeavingText() const
{
    return "Bravo ! - Vous quittez avec" + SpacedForm(Banque) + " Euros.";
}

void SlotMachine::Bankrupt()
{
    player_.Play(SndUhoh, PlayMode::Wait);
    cabinet_.ShowMessage("Faillite ! La banque ne fait pas de crédit !", "Game Over",
                         MessageIcon::Critical);
    cabinet_.End();
}
