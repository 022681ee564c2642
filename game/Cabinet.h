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
    virtual void SetSpinControlsEnabled(bool enabled) = 0;
    virtual void ShowReel(int reel, Symbol symbol) = 0;
    virtual std::string FrameCaption() const = 0;
    virtual void SetFrameCaption(const std::string& caption) = 0;
    virtual void SetBankLabel(const std::string& text) = 0;
    virtual void SetStakeLabel(const std::string& text) = 0;
    virtual void SetBestScoreLines(const std::string& score, const std::string& name) = 0;

    // The animation timer, then the stop timer; each starts counting from zero.
    virtual void StartTimers() = 0;
    virtual void StopTimers() = 0;

    virtual int StakeValue() const = 0;
    virtual int StakeMaximum() const = 0;
    // A maximum below the value moves the value down to it, and the scroll bar reports that
    // change through the machine's VScroll1_Change before this call returns.
    virtual void SetStakeMaximum(int maximum) = 0;

    // These three wait until the player has closed what they show.
    virtual void ShowMessage(const std::string& text, const std::string& title, MessageIcon icon) = 0;
    // The modal name dialog, showing the new best score; returns the holder's name.
    virtual std::string AskBestName(double bestScore) = 0;

    // The winnings and about window, shown without waiting, or brought to the front.
    virtual void ShowInformationWindow() = 0;
    // Ends the program at once: no handler runs after it.
    virtual void End() = 0;
};
