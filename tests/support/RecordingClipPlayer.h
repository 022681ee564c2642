#pragma once

#include "ActLog.h"
#include "services/ClipPlayer.h"

// Logs each play as "play <clip> wait" or "play <clip> async". Test clips hold their file name.
class RecordingClipPlayer : public ClipPlayer
{
public:
    explicit RecordingClipPlayer(ActLog& log) : log_(log) {}

    void play(const Clip& clip, PlayMode mode) override
    {
        log_.push_back("play " + (clip.empty() ? std::string("(empty)") : clip)
                       + (mode == PlayMode::Wait ? " wait" : " async"));
    }

private:
    ActLog& log_;
};
