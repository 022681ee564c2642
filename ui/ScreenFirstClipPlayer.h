#pragma once

#include "services/ClipPlayer.h"

// Before a play that holds the user-interface thread, brings every open window up to date on
// screen, so that the player sees the caption or the disabled controls while the clip plays.
class ScreenFirstClipPlayer : public ClipPlayer
{
public:
    explicit ScreenFirstClipPlayer(ClipPlayer& speaker) : speaker_(speaker) {}

    void loadClips(const ClipReader& read) override;
    void play(Sound sound, PlayMode mode) override;

private:
    ClipPlayer& speaker_;
};
