/*
 * Stands in for the game's windows: each call the machine makes becomes one line in the shared log
 * and also updates the public fields a test reads as what is on screen. The stake scroll bar is
 * three integers, minimum, maximum and value; every change to the value goes through moveStake,
 * which calls back into the machine only when the value really moves and only once machine is set.
 * Captions and messages share one line form each, so a test can compare a whole log line by line.
 */
#pragma once

#include "ActLog.h"
#include "game/Cabinet.h"
#include "game/SlotMachine.h"
#include "services/NumberForms.h"

#include <algorithm>
#include <array>

// Logs every effect the machine asks for and keeps what a player would see, worded as the game's
// French windows word it so that a log reads as the game plays. Its stake scroll bar holds its
// value within its range and reports a change caused by a lower maximum at once, as the real one
// does.
class RecordingCabinet : public Cabinet
{
public:
    explicit RecordingCabinet(ActLog& log) : log_(log) {}

    void setSpinControlsEnabled(bool enabled) override
    {
        controlsEnabled = enabled;
        log_.push_back(enabled ? "controls on" : "controls off");
    }
    void showReel(int reel, Symbol symbol, bool turning) override
    {
        // at() throws for a reel outside 0 to 2, so a bad reel index fails the test instead of
        // writing past the arrays.
        reels.at(reel) = symbol;
        reelsTurning.at(reel) = turning;
        // The symbol goes into the log as its integer value, not its name.
        log_.push_back("reel " + std::to_string(reel) + " " + std::to_string(symbol));
    }
    void showSpinning() override { setFrameCaption("Ca roule ..."); }
    void showResult(Outcome outcome, double gain, std::optional<double> bank) override
    {
        // A win is the default wording; a jackpot puts its prefix before it and a loss replaces
        // it. The bank is added only when one is given, e.g. a loss with a bank of 40 reads "Perdu
        // ! - Banque " then 40 as wholeForm writes it, then " €".
        std::string shown = "Gagné " + wholeForm(gain) + " €";
        if (outcome == Outcome::Jackpot)
            shown = "Jackpot !!! " + shown;
        else if (outcome == Outcome::Lost)
            shown = "Perdu !";
        setFrameCaption(bank ? shown + " - Banque " + wholeForm(*bank) + " €" : shown);
    }
    void setBankLabel(double bank) override
    {
        bankLabel = spacedForm(bank) + " €";
        log_.push_back("bank " + bankLabel);
    }
    void setStakeLabel(const std::string& text) override
    {
        stakeLabel = text;
        log_.push_back("stake " + text);
    }
    void showBestScore(double score, const std::string& holder) override
    {
        scoreLine = "Meilleur score :" + spacedForm(score) + " €";
        nameLine = "Réalisé par : " + holder;
        log_.push_back("best " + scoreLine + " | " + nameLine);
    }
    void startTimers() override
    {
        timersOn = true;
        log_.push_back("timers on");
    }
    void stopTimers() override
    {
        timersOn = false;
        log_.push_back("timers off");
    }
    int stakeValue() const override { return stakeBarValue; }
    void setStakeMaximum(int maximum) override
    {
        log_.push_back("maximum " + std::to_string(maximum));
        stakeBarMaximum = maximum;
        // The minimum follows a maximum set below it, so std::clamp always gets a valid range:
        // with minimum 1 and value 1, a maximum of 0 makes the minimum 0 and moves the value to 0,
        // which reports a change.
        stakeBarMinimum = std::min(stakeBarMinimum, maximum);
        moveStake(std::clamp(stakeBarValue, stakeBarMinimum, stakeBarMaximum));
    }
    // A click on an arrow: -1 for the upper one, +1 for the lower one.
    void clickStakeArrow(int step)
    {
        // A click at an end does nothing: at value 50 with maximum 50, a step of +1 clamps back to
        // 50 and moveStake reports nothing.
        moveStake(std::clamp(stakeBarValue + step, stakeBarMinimum, stakeBarMaximum));
    }

    void showLeaving(double bank, bool newRecord) override
    {
        showMessage("Bravo ! - Vous quittez avec" + spacedForm(bank) + " Euros.",
                    newRecord ? "Bravo ! - Meilleur score !" : "Game Over", "information");
    }
    void showBankrupt() override
    {
        showMessage("Faillite ! La banque ne fait pas de crédit !", "Game Over", "critical");
    }
    void showRecordFailure(const std::string& file) override
    {
        showMessage("Le meilleur score n'a pas pu être enregistré dans le fichier de réglages :\n" + file, "Orvane",
                    "critical");
    }
    std::string askBestName(double bestScore) override
    {
        // The best score is logged cut to a whole number.
        log_.push_back("name dialog " + std::to_string(static_cast<long long>(bestScore)));
        // Whatever the test put in typedName, an empty string included, is what the machine
        // receives as the typed name.
        return typedName;
    }
    void showWinningsWindow() override { log_.push_back("winnings window"); }
    void endProgram() override
    {
        ended = true;
        log_.push_back("end");
    }

    // Left null, value changes are stored without telling anyone.
    SlotMachine* machine = nullptr; // receives the scroll bar's change reports
    bool controlsEnabled = true;
    std::array<int, 3> reels{-1, -1, -1};
    std::array<bool, 3> reelsTurning{};
    // The caption shown before the machine sets any.
    std::string shownCaption = "Banque 100 €";
    std::string bankLabel, stakeLabel = "1", scoreLine, nameLine;
    bool timersOn = false;
    int stakeBarMinimum = 1, stakeBarMaximum = 50, stakeBarValue = 1;
    std::string typedName = "Alice";
    bool ended = false;

private:
    void setFrameCaption(const std::string& caption)
    {
        shownCaption = caption;
        log_.push_back("caption " + caption);
    }
    void showMessage(const std::string& text, const std::string& title, const std::string& icon)
    {
        log_.push_back("message " + text + " | " + title + " | " + icon);
    }
    void moveStake(int value)
    {
        // An unchanged value reports nothing, so the machine is called back only on a real move.
        if (value == stakeBarValue)
            return;
        stakeBarValue = value;
        if (machine)
            machine->stakeChanged();
    }

    ActLog& log_;
};
