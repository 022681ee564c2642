#pragma once

#include "ActLog.h"
#include "game/Cabinet.h"
#include "game/SlotMachine.h"

#include <algorithm>
#include <array>

// Logs every effect the machine asks for and keeps what a player would see. Its stake scroll bar
// holds its value within its range and reports a change caused by a lower maximum at once,
// as the real one does.
class RecordingCabinet : public Cabinet
{
public:
    explicit RecordingCabinet(ActLog& log) : log_(log) {}

    void SetSpinControlsEnabled(bool enabled) override
    {
        controlsEnabled = enabled;
        log_.push_back(enabled ? "controls on" : "controls off");
    }
    void ShowReel(int reel, Symbol symbol) override
    {
        reels.at(reel) = symbol;
        log_.push_back("reel " + std::to_string(reel) + " " + std::to_string(symbol));
    }
    std::string FrameCaption() const override { return frameCaption; }
    void SetFrameCaption(const std::string& caption) override
    {
        frameCaption = caption;
        log_.push_back("caption " + caption);
    }
    void SetBankLabel(const std::string& text) override
    {
        bankLabel = text;
        log_.push_back("bank " + text);
    }
    void SetStakeLabel(const std::string& text) override
    {
        stakeLabel = text;
        log_.push_back("stake " + text);
    }
    void SetBestScoreLines(const std::string& score, const std::string& name) override
    {
        scoreLine = score;
        nameLine = name;
        log_.push_back("best " + score + " | " + name);
    }
    void StartTimers() override
    {
        timersOn = true;
        log_.push_back("timers on");
    }
    void StopTimers() override
    {
        timersOn = false;
        log_.push_back("timers off");
    }
    int StakeValue() const override { return stakeValue; }
    int StakeMaximum() const override { return stakeMaximum; }
    void SetStakeMaximum(int maximum) override
    {
        log_.push_back("maximum " + std::to_string(maximum));
        stakeMaximum = maximum;
        stakeMinimum = std::min(stakeMinimum, maximum);
        MoveStake(std::clamp(stakeValue, stakeMinimum, stakeMaximum));
    }
    // A click on an arrow: -1 for the upper one, +1 for the lower one.
    void ClickStakeArrow(int step) { MoveStake(std::clamp(stakeValue + step, stakeMinimum, stakeMaximum)); }

    void ShowMessage(const std::string& text, const std::string& title, MessageIcon icon) override
    {
        log_.push_back("message " + text + " | " + title + " | "
                       + (icon == MessageIcon::Critical ? "critical" : "information"));
    }
    std::string AskBestName(double bestScore) override
    {
        log_.push_back("name dialog " + std::to_string(static_cast<long long>(bestScore)));
        return typedName;
    }
    void ShowInformationWindow() override { log_.push_back("information window"); }
    void End() override
    {
        ended = true;
        log_.push_back("end");
    }

    SlotMachine* machine = nullptr; // receives the scroll bar's change reports
    bool controlsEnabled = true;
    std::array<int, 3> reels{-1, -1, -1};
    std::string frameCaption = "Banque 100 €";
    std::string bankLabel, stakeLabel = "1", scoreLine, nameLine;
    bool timersOn = false;
    int stakeMinimum = 1, stakeMaximum = 50, stakeValue = 1;
    std::string typedName = "Alice";
    bool ended = false;

private:
    void MoveStake(int value)
    {
        if (value == stakeValue)
            return;
        stakeValue = value;
        if (machine)
            machine->VScroll1_Change();
    }

    ActLog& log_;
};
