#pragma once

#include "ActLog.h"
#include "services/ClipPlayer.h"

// Keeps the clips it is given and logs each play as "play <clip> wait" or "play <clip> async".
// Test clips hold their file name.
class RecordingClipPlayer : public ClipPlayer
{
public:
    explicit RecordingClipPlayer(ActLog& log) : log_(log) {}

    void loadClips(const ClipReader& read) override { clips_ = readClips(read); }

    void play(Sound sound, PlayMode mode) override
    {
        const Clip& played = clip(sound);
        log_.push_back("play " + (played.empty() ? std::string("(empty)") : played)
                       + (mode == PlayMode::Wait ? " wait" : " async"));
    }

    const Clip& clip(Sound sound) const { return clips_.at(static_cast<std::size_t>(sound)); }

private:
    ActLog& log_;
    std::array<Clip, kSoundCount> clips_;
};
