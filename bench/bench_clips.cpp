// Times the sound pieces against references taken in the same run, on SDL's dummy driver,
// with the game's own clips from the program folder.
#include "services/ProgramFolder.h"
#include "services/SdlClipPlayer.h"
#include "services/WaveLoader.h"

#include <SDL_audio.h>
#include <SDL_rwops.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

// Sorts its own copy, so the caller's order stays as it was.
double medianOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    // For an even count this is the upper of the two middle values: of 10 runs, the sixth
    // smallest.
    return values[values.size() / 2];
}

double millisecondsOf(const std::function<void()>& work)
{
    const auto start = Clock::now();
    work();
    return Milliseconds(Clock::now() - start).count();
}

// The sound's own length, as SDL reads the clip's header.
double clipMilliseconds(const Clip& clip)
{
    SDL_AudioSpec spec{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    // The 1 lets SDL close the memory stream itself. A clip SDL cannot parse yields 0 ms.
    if (SDL_LoadWAV_RW(SDL_RWFromConstMem(clip.data(), static_cast<int>(clip.size())), 1, &spec,
                       &samples, &length) == nullptr)
        return 0;
    SDL_FreeWAV(samples);
    // Bytes per frame are the sample size in bytes times the channel count, so 16-bit stereo gives
    // 4; then 88200 bytes at 44100 Hz are 22050 frames, which is 500 ms.
    const double frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8.0 * spec.channels;
    return 1000.0 * length / frameBytes / spec.freq;
}

void printLine(const char* measure, double value, double reference, const char* unit,
               double targetRatio)
{
    // A value is judged by its ratio to the reference: 540 ms against a 500 ms clip is 1.08, which
    // meets a 1.10 target.
    const double ratio = value / reference;
    std::printf("%-22s %10.2f %-3s %10.2f %-3s %7.3f   %s (ratio <= %.2f)\n", measure, value, unit,
                reference, unit, ratio, ratio <= targetRatio ? "target met" : "target missed",
                targetRatio);
}

// Ten blocking plays are timed, and their median is held to at most 10% past the clip's own
// length.
void waitingPlayOverrun(SdlClipPlayer& player, Sound sound, const Clip& clip)
{
    const double length = clipMilliseconds(clip);
    std::vector<double> held;
    for (int run = 0; run < 10; ++run)
        held.push_back(millisecondsOf([&] { player.play(sound, PlayMode::Wait); }));
    const double median = medianOf(held);
    printLine("waiting-play overrun", median, length, "ms", 1.10);
    std::printf("%-22s %+10.2f ms past the clip's end\n", "", median - length);
}

// From idle, each play comes once the one before has been heard and the device sleeps; else
// each stops the one before, still playing.
void playLatency(SdlClipPlayer& player, Sound sound, bool fromIdle)
{
    std::vector<double> delays;
    for (int run = 0; run < 20; ++run) {
        if (fromIdle) {
            player.play(sound, PlayMode::Wait);
            // Past the buffer of silence the device gets behind a sound before it sleeps.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        // The delay runs from just before the asynchronous call to the time the player reports for
        // its first sample.
        const auto called = Clock::now();
        player.play(sound, PlayMode::Async);
        // Uneven pauses, so that the plays fall at every point of the device's buffer cycle.
        std::this_thread::sleep_for(std::chrono::milliseconds(40 + 3 * run));
        // This is read only after the pause, so the device has had time to start the sound.
        delays.push_back(Milliseconds(player.firstSampleTime() - called).count());
    }
    // With a 20 ms reference and a target ratio of 1.0, the median delay must be at most 20 ms.
    printLine(fromIdle ? "play latency from idle" : "play latency", medianOf(delays), 20.0, "ms", 1.0);
}

void loadThroughput()
{
    const auto folder = std::filesystem::temp_directory_path();
    // The process id in the name keeps runs going at the same time from sharing one file.
    const std::string file = "orvane-bench-" + std::to_string(::getpid()) + ".wav";
    const auto path = folder / file;
    {
        std::vector<char> bytes(10 * 1024 * 1024);
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<char>('A' + i * 7 % 26);
        std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    }
    std::vector<double> loads;
    std::vector<double> plainReads;
    std::size_t loaded = 0;
    for (int run = 0; run < 5; ++run) {
        // Each run times a load and then a plain read of the same file, so both meet similar cache
        // conditions.
        loads.push_back(millisecondsOf([&] { loaded = loadWave(folder, file).size(); }));
        plainReads.push_back(millisecondsOf([&] {
            std::ifstream in(path, std::ios::binary);
            std::string bytes(std::filesystem::file_size(path), '\0');
            in.read(bytes.data(), std::streamsize(bytes.size()));
        }));
    }
    std::filesystem::remove(path);
    // The size comes from the last load only, and 0 means loadWave returned an empty clip.
    if (loaded == 0) {
        std::printf("%-22s the 10 MB file could not be read\n", "loadWave 10 MB");
        return;
    }
    printLine("loadWave 10 MB", medianOf(loads), medianOf(plainReads), "ms", 2.0);
}

} // namespace

int main()
{
    // The 0 keeps any driver already set in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::printf("%-22s %14s %14s %7s\n", "measure", "median", "reference", "ratio");

    SdlClipPlayer player;
    // The player gets its clips through this callback. Coin and spin are loaded again here so that
    // their lengths can be read and their absence caught.
    player.loadClips([](const std::string& file) { return loadWave(findProgramFolder(), file); });
    const Clip coin = loadWave(findProgramFolder(), clipFile(Sound::Coin));
    const Clip spin = loadWave(findProgramFolder(), clipFile(Sound::Spin));
    // Without a device or the clips, only the play timings are skipped, and load throughput still
    // runs.
    if (!player.open())
        std::printf("no sound device: no play timed\n");
    else if (coin.empty() || spin.empty())
        std::printf("coin.wav and spin.wav are not beside the program: no play timed\n");
    else {
        waitingPlayOverrun(player, Sound::Coin, coin);
        playLatency(player, Sound::Spin, false);
        playLatency(player, Sound::Coin, true);
    }
    loadThroughput();
}
