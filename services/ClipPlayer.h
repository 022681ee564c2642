#pragma once

#include "Clip.h"

// How a play returns: once the sound has been heard to its end, or at once.
enum class PlayMode { Wait, Async };

// Plays clips from memory. Every play first stops the sound still playing, a clip that holds
// no WAV image plays nothing, and nothing behind the WAV image inside the clip is read.
class ClipPlayer
{
public:
    virtual ~ClipPlayer() = default;
    virtual void play(const Clip& clip, PlayMode mode) = 0;
};
