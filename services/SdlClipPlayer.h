#pragma once

#include "ClipPlayer.h"

#include <SDL_audio.h>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

struct SdlAudio;

// Plays clips on the default sound device through SDL's audio subsystem, one at a time.
//
// Construction does nothing; the program calls open() or openInBackground() once at start. A play
// made while the device is being opened in the background waits for it, a second at most from
// the start of the opening. Before either is called, and for good when no device can be opened,
// the player is silent and play() never waits.
// loadClips() and play() are called from one thread, the user interface's. Clips loaded before
// the opening begins are read as it begins, on the opening thread when it is in the background:
// nothing plays before the device is open, and the program's first frame need not wait for the
// files. Each sound's clip is decoded and converted to the device's format on its first play and
// kept until clips are loaded again.
class SdlClipPlayer : public ClipPlayer
{
public:
    using Clock = std::chrono::steady_clock;

    SdlClipPlayer() = default;
    ~SdlClipPlayer() override;
    SdlClipPlayer(const SdlClipPlayer&) = delete;
    SdlClipPlayer& operator=(const SdlClipPlayer&) = delete;

    // Opens the sound device; false, after one line on stderr, when there is none.
    bool open();
    // Opens it on a thread of its own, so that the window need not wait for a sound server that
    // is slow to answer; the destructor waits for that thread.
    void openInBackground();

    // Stops the sound that plays, then keeps the clips read, or, before the opening begins, the
    // reader for the opening to read them with: what the reader uses must then outlive the player.
    void loadClips(const ClipReader& read) override;
    void play(Sound sound, PlayMode mode) override;

    // When the audio callback first took samples of the latest play: to measure latency.
    Clock::time_point firstSampleTime() const;

private:
    // Samples in the device's format; empty when the clip holds no WAV image.
    using Samples = std::vector<Uint8>;

    // Waits for an opening under way, within its allowance; true when the device is open.
    bool awaitDevice();
    const Samples& decoded(Sound sound);
    Samples decode(const Clip& clip) const;
    Clock::duration length(const Samples& samples) const;
    static void fillBuffer(void* player, Uint8* buffer, int length);

    std::thread opener_;
    const SdlAudio* sdl_ = nullptr; // set by open() before the device
    // Set last by open(), once the device's format and buffer length are known.
    std::atomic<SDL_AudioDeviceID> device_ = 0;
    SDL_AudioSpec deviceSpec_{};
    Clock::duration bufferLength_{};
    std::array<Clip, kSoundCount> clips_;
    std::array<std::optional<Samples>, kSoundCount> samples_; // by sound, once decoded

    // Shared with the audio callback.
    mutable std::mutex mutex_;
    std::condition_variable lastSampleTaken_;
    std::condition_variable playRequested_;
    std::condition_variable openingEnded_;
    bool opening_ = false; // from openInBackground() until its thread has tried
    bool openingBegun_ = false; // from the first open() on
    ClipReader clipsToRead_;    // loaded before that, read as it begins
    Clock::time_point openingDeadline_;
    // Handed to the device since the last sound ended. A new device has no sound to see out, so
    // its audio thread sleeps from its first buffer on.
    int silentBuffers_ = 1;
    bool closing_ = false;
    const Samples* playing_ = nullptr; // reset by the callback once it took the last sample
    std::size_t position_ = 0;
    Clock::time_point firstSampleTime_;
    Clock::time_point lastSampleTime_;
};
