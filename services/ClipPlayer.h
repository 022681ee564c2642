#pragma once

#include "Clip.h"

#include <array>
#include <functional>
#include <string>

// The game's sounds, in the order their clips are read at start-up.
enum class Sound { Spin, Uhoh, Tada, Jackpot, Coin };
inline constexpr int kSoundCount = 5;

// The WAV file a sound's clip is read from: "spin.wav", "uhoh.wav", "tada.wav", "jackpot.wav" or
// "coin.wav".
const char* clipFile(Sound sound);

// Reads a clip file by its name; an empty clip when it cannot.
using ClipReader = std::function<Clip(const std::string& file)>;

// The clip of every sound, indexed by sound, each read from its file in the order of the sounds.
std::array<Clip, kSoundCount> readClips(const ClipReader& read);

// How a play returns: once the sound has been heard to its end, or at once.
enum class PlayMode { Wait, Async };

// Plays the game's sounds from memory. The clips are read once, at start-up, and kept by the
// player; a play names its sound. Every play first stops the sound still playing, a clip that
// holds no WAV image plays nothing, and nothing behind the WAV image inside the clip is read.
class ClipPlayer
{
public:
    virtual ~ClipPlayer() = default;
    // Reads the clip of every sound (readClips) and keeps them in place of any it held.
    virtual void loadClips(const ClipReader& read) = 0;
    virtual void play(Sound sound, PlayMode mode) = 0;
};
