// Start-up time to the first frame, peak memory and idle wake-ups of the game, each against the
// minimal Qt Widgets window started in the same run on the same platform plugin. The game is its
// own main() with FirstFrameProbe linked in; runs of the two programs alternate. A start-up is
// judged by the fastest of the runs, since the same program varies by tens of percent from run
// to run on a busy machine; the median is printed beside it. The phases of the start-up show
// where the game's excess goes.
#include "BenchTable.h"
#include "ProbedProcess.h"
#include "services/ProgramFolder.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

// How the game's sound is set up: the default driver is what a player gets.
struct Sound
{
    const char* label;
    const char* setting; // SDL_AUDIODRIVER, "" for the default choice
};
const Sound kSounds[] = {
    {"default sound driver", ""},
    {"SDL dummy sound driver", "dummy"},
    {"no sound device", "none"},
};

// What start-ups and memory are held to, against the minimal window. The game's own memory is
// measured with an empty library in SDL's place, whose name the game then finds without SDL's
// functions, so that its sound stays off; Debian's SDL loads some 30 libraries of its own, its
// back-ends', whichever driver opens, and the whole game, sound device open, has a target of its
// own.
constexpr double kMostStartUp = 1.2;
constexpr double kMostMemoryWithoutSdl = 1.1;
constexpr double kMostMemory = 1.3;
constexpr const char* kNoSdlFolder = "no-sdl";
constexpr int kFewestRounds = 9;

// The phases FirstFrameProbe reports, in order, as the table names them.
const std::map<std::string, std::string> kPhaseLabels = {
    {"libraries", "1. process start, libraries loaded"},
    {"display", "2. application object, display connected"},
    {"window", "3. the program's own set-up, window built"},
    {"showing", "4. window polished, created and shown"},
    {"painting", "5. first paint, frame flushed"},
};

struct Contender
{
    std::string label;
    std::filesystem::path program;
    std::vector<std::string> environment;
    std::vector<double> milliseconds;
    std::vector<double> cpuMilliseconds;
    std::vector<std::string> phaseOrder;
    std::map<std::string, std::vector<double>> phases; // by name, one length a run
};

std::vector<std::string> probeEnvironment(const std::string& platform, const std::string& sound)
{
    return {"QT_QPA_PLATFORM=" + platform, "SDL_AUDIODRIVER=" + sound};
}

void timeStartUps(std::vector<Contender>& contenders, int rounds)
{
    for (int round = 0; round < rounds; ++round) {
        for (Contender& contender : contenders) {
            ProbedProcess process(contender.program, contender.environment);
            contender.milliseconds.push_back(process.awaitFirstFrame());
            contender.cpuMilliseconds.push_back(process.cpuMilliseconds());
            if (contender.phaseOrder.empty()) {
                for (const ProbedProcess::Phase& phase : process.phases())
                    contender.phaseOrder.push_back(phase.name);
            }
            for (const ProbedProcess::Phase& phase : process.phases())
                contender.phases[phase.name].push_back(phase.milliseconds);
            process.finish();
        }
    }
}

struct Idle
{
    ProbedProcess::Idle events;
    ProbedProcess::ThreadWakeups wakeups;
};

// Leaves the program a second to finish starting after its first frame, then counts over the
// window. The wake-up that starts the count is over before the first reading.
Idle watchIdle(const Contender& contender, std::chrono::seconds window)
{
    ProbedProcess process(contender.program, contender.environment);
    process.awaitFirstFrame();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    process.startCounting();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto before = process.wakeups();
    std::this_thread::sleep_for(window);
    Idle idle{{}, process.wakeups()};
    for (auto& [thread, count] : idle.wakeups) {
        const auto earlier = before.find(thread);
        count -= earlier == before.end() ? 0 : earlier->second;
    }
    idle.events = process.finish();
    return idle;
}

long totalWakeups(const Idle& idle)
{
    long total = 0;
    for (const auto& [thread, count] : idle.wakeups)
        total += count;
    return total;
}

void printThreads(const std::string& program, const Idle& idle)
{
    for (const auto& [thread, count] : idle.wakeups)
        std::printf("| · %s thread %s | %ld | | | | |\n", program.c_str(), thread.c_str(), count);
    std::fflush(stdout);
}

double fastest(const std::vector<double>& values)
{
    return *std::min_element(values.begin(), values.end());
}

// Each phase by its fastest run, the game's beside the minimal window's.
void printPhases(const std::string& platform, const Contender& game, const Contender& minimal)
{
    for (const std::string& phase : game.phaseOrder) {
        const auto label = kPhaseLabels.find(phase);
        const auto reference = minimal.phases.find(phase);
        if (label == kPhaseLabels.end() || reference == minimal.phases.end())
            continue;
        bench::printComparisonRow("start-up phase " + label->second + ", " + platform,
                                  fastest(game.phases.at(phase)), fastest(reference->second), "ms");
    }
}

void benchPlatform(const std::string& platform, const std::filesystem::path& folder, int rounds)
{
    std::vector<Contender> contenders{{"minimal window", folder / "minimal_window",
                                       probeEnvironment(platform, "dummy"), {}}};
    for (const Sound& sound : kSounds)
        contenders.push_back(
            {sound.label, folder / "orvane_probed", probeEnvironment(platform, sound.setting), {}});
    timeStartUps(contenders, rounds);
    const Contender& minimal = contenders[0];
    for (std::size_t i = 1; i < contenders.size(); ++i)
        bench::printFastestRow("start-up to first frame, " + platform + ", " + contenders[i].label,
                               contenders[i].milliseconds, minimal.milliseconds, "ms", kMostStartUp);
    bench::printComparisonRow("processor time to first frame, fastest run, " + platform + ", "
                                  + contenders[1].label,
                              fastest(contenders[1].cpuMilliseconds), fastest(minimal.cpuMilliseconds),
                              "ms");
    printPhases(platform, contenders[1], minimal);

    const auto window = std::chrono::seconds(3);
    const Idle minimalIdle = watchIdle(minimal, window);
    const Idle defaultIdle = watchIdle(contenders[1], window);
    // The dummy driver runs an audio thread as a real device does: the idle cost a player sees.
    const Idle dummyIdle = watchIdle(contenders[2], window);
    Contender withoutSdl{"without SDL", folder / "orvane_probed", probeEnvironment(platform, "dummy"), {}};
    withoutSdl.environment.push_back("LD_LIBRARY_PATH=" + (folder / kNoSdlFolder).string());
    const Idle noSdlIdle = watchIdle(withoutSdl, window);
    bench::printRatioRow("peak memory (VmHWM) after 4 s idle, " + platform + ", " + withoutSdl.label,
                         noSdlIdle.events.peakKilobytes / 1024, minimalIdle.events.peakKilobytes / 1024, "MiB",
                         kMostMemoryWithoutSdl);
    for (const Idle* idle : {&defaultIdle, &dummyIdle})
        bench::printRatioRow("peak memory (VmHWM) after 4 s idle, " + platform + ", "
                                 + (idle == &defaultIdle ? contenders[1] : contenders[2]).label,
                             idle->events.peakKilobytes / 1024,
                             minimalIdle.events.peakKilobytes / 1024, "MiB", kMostMemory);
    bench::printCountRow("timer events in 3 s idle, " + platform,
                         dummyIdle.events.timers, minimalIdle.events.timers, "", 0);
    bench::printCountRow("events in 3 s idle, " + platform,
                         dummyIdle.events.events, minimalIdle.events.events, "", 0);
    bench::printCountRow("wake-ups in 3 s idle, " + platform + ", all threads",
                         double(totalWakeups(dummyIdle)), double(totalWakeups(minimalIdle)), "", 0);
    printThreads("game", dummyIdle);
    printThreads("minimal window", minimalIdle);
}

} // namespace

int main(int argc, char** argv)
{
    // A program that dies is reported as such, not by the signal of a write to its input.
    std::signal(SIGPIPE, SIG_IGN);
    const int rounds = std::max(argc > 1 ? std::atoi(argv[1]) : 21, kFewestRounds);
    const auto folder = findProgramFolder();
    benchPlatform("offscreen", folder, rounds);
    const char* display = std::getenv("DISPLAY");
    if (display && *display)
        benchPlatform("xcb", folder, rounds);
    else
        std::printf("| start-up on xcb | not run: no DISPLAY | | | | |\n");
}
