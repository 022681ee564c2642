#pragma once

#include "services/SdlClipPlayer.h"

#include <QElapsedTimer>
#include <QTest>

#include <cstdint>
#include <string>

// What the tests of the clip player share: clips made up for them, a timed play, and the
// opening of the sound device, which must succeed.

constexpr std::uint32_t kRate = 22050;

constexpr std::uint32_t framesIn(int milliseconds)
{
    return static_cast<std::uint32_t>(milliseconds) * kRate / 1000;
}

// A canonical WAV image: the 44-byte header, then 16-bit samples all of one level, in one channel
// or more.
inline std::string waveImage(std::uint32_t frames, std::int16_t level = 1000, std::uint32_t rate = kRate,
                             std::uint16_t channels = 1)
{
    std::string image;
    const auto put = [&image](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            image += static_cast<char>((value >> (8 * i)) & 0xff);
    };
    const std::uint32_t frameBytes = 2u * channels;
    image += "RIFF";
    put(36 + frameBytes * frames, 4);
    image += "WAVEfmt ";
    put(16, 4);     // format chunk size
    put(1, 2);      // PCM
    put(channels, 2);
    put(rate, 4);
    put(frameBytes * rate, 4);
    put(frameBytes, 2);
    put(16, 2);     // bits a sample
    image += "data";
    put(frameBytes * frames, 4);
    for (std::uint32_t i = 0; i < frames * channels; ++i)
        put(static_cast<std::uint16_t>(level), 2);
    return image;
}

// Plays a clip made up for the test: the player loads it as the clip of every sound, which stops
// what plays, as a play does, and plays one of them.
inline void playClip(SdlClipPlayer& player, const Clip& clip, PlayMode mode)
{
    player.loadClips([&clip](const std::string&) { return clip; });
    player.play(Sound::Coin, mode);
}

inline qint64 millisecondsToPlay(SdlClipPlayer& player, const Clip& clip, PlayMode mode)
{
    QElapsedTimer timer;
    timer.start();
    playClip(player, clip, mode);
    return timer.elapsed();
}

// Opens the player's sound device for a test. Under the test command the driver named by
// SDL_AUDIODRIVER is always there (SDL's dummy or disk driver, or a private sound server), so a
// device that does not open is a fault of the game, an SDL library it cannot load for one, and
// fails the test: a skip would count as passed, and a silent game would pass every sound test.
// False once the failure is recorded, for the test to return.
inline bool openSoundDevice(SdlClipPlayer& player)
{
    if (player.open())
        return true;
    QTest::qFail(qPrintable(QStringLiteral("the sound device did not open on SDL's driver \"%1\" "
                                           "(the line \"orvane: no sound\" above says why)")
                                .arg(qEnvironmentVariable("SDL_AUDIODRIVER"))),
                 __FILE__, __LINE__);
    return false;
}
