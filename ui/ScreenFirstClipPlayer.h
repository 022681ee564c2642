#pragma once

#include "StaleInputFilter.h"
#include "services/ClipPlayer.h"

// Before a play that holds the user-interface thread, brings every open window up to date on
// screen, so that the player sees the caption or the disabled controls while the clip plays;
// after it, drops the keys and clicks made meanwhile, which nothing was there to take.
class ScreenFirstClipPlayer : public ClipPlayer
{
public:
    explicit ScreenFirstClipPlayer(ClipPlayer& speaker) : speaker_(speaker) {}

    void play(const Clip& clip, PlayMode mode) override;

private:
    ClipPlayer& speaker_;
    StaleInputFilter staleInput_;
};
