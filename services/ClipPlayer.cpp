/*
 * Maps each sound to its WAV file and reads every clip through the caller's reader, in sound
 * order.
 */
#include "ClipPlayer.h"

const char* clipFile(Sound sound)
{
    // Same order as the Sound enum, whose values index it.
    static const char* const files[kSoundCount] = {"spin.wav", "uhoh.wav", "tada.wav", "jackpot.wav",
                                                   "coin.wav"};
    return files[static_cast<int>(sound)];
}

std::array<Clip, kSoundCount> readClips(const ClipReader& read)
{
    std::array<Clip, kSoundCount> clips;
    for (int sound = 0; sound < kSoundCount; ++sound)
        clips[sound] = read(clipFile(static_cast<Sound>(sound)));
    return clips;
}
