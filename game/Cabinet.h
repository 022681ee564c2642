#pragma once

#include "Symbol.h"

#include <string>

enum class MessageIcon { Information, Critical };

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
    virtual void setFrameCaption(const std::string& caption) = 0;
    virtual void setBankLabel(const std::string& text) = 0;
    virtual void setStakeLabel(const std::string& text) = 0;
    virtual void setBestScoreLines(const std::string& score, const std::string& name) = 0;

    // The animation timer, then the stop timer; each starts counting from zero.
    virtual void startTimers() = 0;
    virtual void stopTimers() = 0;

    virtual int stakeValue() const = 0;
    // A maximum below the value moves the value down to it, and the scroll bar reports that
    // change through the machine's stakeChanged() before this call returns.
    virtual void setStakeMaximum(int maximum) = 0;

    // These three wait until the player has closed what they show.
    virtual void showMessage(const std::string& text, const std::string& title, MessageIcon icon) = 0;
    // The modal name dialog, showing the new best score; returns the holder's name.
    virtual std::string askBestName(double bestScore) = 0;

    // The winnings and about window, shown without waiting, or brought to the front.
    virtual void showWinningsWindow() = 0;
    // Ends the program at once: no handler runs after it.
    virtual void endProgram() = 0;
};
