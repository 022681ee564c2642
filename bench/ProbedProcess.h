#pragma once

#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

// A program that carries FirstFrameProbe, started with its own environment and watched from
// outside: the time from the spawn to its first frame, its peak memory, and how often each of
// its threads wakes up while it idles.
class ProbedProcess
{
public:
    struct Idle
    {
        int timers = -1; // timer events, and all events, since startCounting()
        int events = -1;
        // Read from outside as the idling ends, so that the reading adds nothing to it: whatever
        // was opened after the first frame counts.
        double peakKilobytes = 0;
    };
    // Voluntary context switches by thread name, summed over the threads of one name.
    using ThreadWakeups = std::map<std::string, long>;

    // Each entry NAME=VALUE is set, NAME= alone is removed; everything else is inherited.
    ProbedProcess(const std::filesystem::path& program, const std::vector<std::string>& environment);
    ~ProbedProcess();
    ProbedProcess(const ProbedProcess&) = delete;
    ProbedProcess& operator=(const ProbedProcess&) = delete;

    // A phase of the start-up by the name the program reports when it ends, with its length.
    struct Phase
    {
        std::string name;
        double milliseconds = 0;
    };

    // Blocks until the program reports its first frame and returns the milliseconds from just
    // before the spawn; throws when the program ends without one.
    double awaitFirstFrame();
    // The phases reported before the first frame, in order, the first from the spawn on.
    const std::vector<Phase>& phases() const { return phases_; }
    // The processor time the program took until its first frame: on a busy machine it varies
    // far less than the time on the clock.
    double cpuMilliseconds() const { return cpuMilliseconds_; }
    ThreadWakeups wakeups() const;
    // From now on the program counts its events afresh.
    void startCounting();
    // Closes the program's standard input, which makes it report and quit, and waits for it.
    Idle finish();

private:
    std::string readLine();
    // The program's peak resident memory (VmHWM) so far.
    double peakKilobytes() const;

    pid_t pid_ = -1;
    int input_ = -1;
    std::FILE* output_ = nullptr;
    long long spawnedAt_ = 0;
    std::vector<Phase> phases_;
    double cpuMilliseconds_ = 0;
};
