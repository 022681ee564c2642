#pragma once

#include "Symbol.h"

#include <optional>
#include <string>

// How a spin ended, for the window to word.
enum class Outcome { Lost, Won, Jackpot };

// Everything the machine does to its windows. The main window carries it out on real widgets;
// tests put a recorder in its place.
class Cabinet
{
public:
    virtual ~Cabinet() = default;

    // The lever, the quit button, the information button and the stake scroll bar, in that order.
    virtual void setSpinControlsEnabled(bool enabled) = 0;
    // A turning reel shows a passing picture; a stopped one, the symbol it stopped on.
    virtual void showReel(int reel, Symbol symbol, bool turning) = 0;
    // The frame's caption while the reels turn.
    virtual void showSpinning() = 0;
    // The frame's caption once they stopped: the result alone while its clip plays, then with the
    // bank it left.
    virtual void showResult(Outcome outcome, double gain, std::optional<double> bank) = 0;
    // The bank, for the window to write as its language writes an amount.
    virtual void setBankLabel(double bank) = 0;
    virtual void setStakeLabel(const std::string& text) = 0;
    virtual void showBestScore(double score, const std::string& holder) = 0;

    // The animation timer, then the stop timer; each starts counting from zero.
    virtual void startTimers() = 0;
    virtual void stopTimers() = 0;

    virtual int stakeValue() const = 0;
    // A maximum below the value moves the value down to it, and the scroll bar reports that
    // change through the machine's stakeChanged() before this call returns.
    virtual void setStakeMaximum(int maximum) = 0;

    // These wait until the player has closed what they show.
    // The player leaves with a bank, having just set a new record or not.
    virtual void showLeaving(double bank, bool newRecord) = 0;
    // The bank is empty: the game is over.
    virtual void showBankrupt() = 0;
    // The new record could not be written to the named settings file.
    virtual void showRecordFailure(const std::string& file) = 0;
    // The modal name dialog, showing the new best score; returns the holder's name.
    virtual std::string askBestName(double bestScore) = 0;

    // The winnings and about window, shown without waiting, or brought to the front.
    virtual void showWinningsWindow() = 0;
    // Ends the program at once: no handler runs after it.
    virtual void endProgram() = 0;
};
