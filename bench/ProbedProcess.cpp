/*
 * Starts a probed program with posix_spawn, with its input and output on pipes and its standard
 * error on /dev/null, and reads the probe's lines from the output pipe. The calls go in order:
 * awaitFirstFrame reads up to the frame line, startCounting restarts the probe's counts, and
 * finish closes the input so that the program reports and quits. While the program runs, wakeups
 * and peakKilobytes read its /proc entries from outside.
 */
#include "ProbedProcess.h"

#include "MonotonicClock.h"

#include <cstring>
#include <fstream>
#include <stdexcept>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// Entries are keyed by name, so a change replaces the inherited entry and the result comes out
// sorted: "A=1" sets A, and "A=" removes it.
std::vector<std::string> mergedEnvironment(const std::vector<std::string>& changes)
{
    std::map<std::string, std::string> variables;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        variables[text.substr(0, text.find('='))] = text;
    }
    for (const std::string& change : changes) {
        const auto equals = change.find('=');
        const std::string name = change.substr(0, equals);
        if (equals + 1 == change.size())
            variables.erase(name);
        else
            variables[name] = change;
    }
    std::vector<std::string> merged;
    for (const auto& [name, text] : variables)
        merged.push_back(text);
    return merged;
}

} // namespace

ProbedProcess::ProbedProcess(const std::filesystem::path& program,
                             const std::vector<std::string>& environment)
{
    int toChild[2];
    int fromChild[2];
    // Both pipes close on exec, so the program keeps only the ends copied onto its input and
    // output; if it also held the bench's write end, closing input_ would never give it end of
    // file.
    if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0)
        throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
    // What the programs say on the way (no sound device, fonts) would drown the table.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    // envp points into the strings of variables, which must stay alive until posix_spawn returns.
    std::vector<std::string> variables = mergedEnvironment(environment);
    std::vector<char*> envp;
    for (std::string& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    std::string path = program.string();
    char* argv[] = {path.data(), nullptr};

    spawnedAt_ = monotonicNanoseconds();
    const int failed = posix_spawn(&pid_, path.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The bench closes its copies of the program's ends, so that readLine sees end of file once
    // the program exits.
    close(toChild[0]);
    close(fromChild[1]);
    input_ = toChild[1];
    output_ = fdopen(fromChild[0], "r");
    if (failed != 0) {
        pid_ = -1;
        throw std::runtime_error("cannot start " + path + ": " + std::strerror(failed));
    }
}

ProbedProcess::~ProbedProcess()
{
    // A program that has not finished is killed and reaped; finish sets pid_ to -1, so a program
    // it has already waited for is left alone.
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (input_ >= 0)
        close(input_);
    if (output_)
        std::fclose(output_);
}

std::string ProbedProcess::readLine()
{
    char line[256];
    // The line keeps its newline, so an empty string means only end of output or an error; lines
    // longer than 255 bytes arrive in pieces.
    if (!std::fgets(line, sizeof line, output_))
        return {};
    return line;
}

double ProbedProcess::awaitFirstFrame()
{
    long long phaseBegan = spawnedAt_;
    for (std::string line = readLine(); !line.empty(); line = readLine()) {
        long long at = 0;
        char name[32];
        if (std::sscanf(line.c_str(), "phase %31s %lld", name, &at) == 2) {
            // Each phase lasts from the end of the one before: with the spawn at 1000000000 ns,
            // "phase libraries 1030000000" gives 30 ms, and then "phase display 1050000000" gives
            // 20 ms.
            phases_.push_back({name, double(at - phaseBegan) / 1e6});
            phaseBegan = at;
        } else if (std::sscanf(line.c_str(), "cpu %lld", &at) == 1) {
            cpuMilliseconds_ = double(at) / 1e6;
        } else if (std::sscanf(line.c_str(), "frame %lld", &at) == 1) {
            return double(at - spawnedAt_) / 1e6;
        }
    }
    throw std::runtime_error("the program ended before its first frame");
}

ProbedProcess::ThreadWakeups ProbedProcess::wakeups() const
{
    ThreadWakeups wakeups;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid_) + "/task";
    std::error_code error;
    // There is one directory for each thread; once the program is gone, the error ends the walk
    // and the map comes back empty.
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        std::ifstream status(task.path() / "status");
        for (std::string field; status >> field;) {
            if (field == "voluntary_ctxt_switches:") {
                long count = 0;
                status >> count;
                wakeups[name] += count;
                break;
            }
        }
    }
    return wakeups;
}

void ProbedProcess::startCounting()
{
    if (write(input_, "\n", 1) != 1)
        throw std::runtime_error("the program no longer reads its input");
}

double ProbedProcess::peakKilobytes() const
{
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    for (std::string field; status >> field;) {
        if (field == "VmHWM:") {
            double kilobytes = 0;
            status >> kilobytes;
            return kilobytes;
        }
    }
    return 0;
}

ProbedProcess::Idle ProbedProcess::finish()
{
    Idle idle;
    // This is read before the input closes, while the program is still idling rather than
    // quitting.
    idle.peakKilobytes = peakKilobytes();
    close(input_);
    input_ = -1;
    // If the output ends before an idle line arrives, timers and events keep their -1.
    for (std::string line = readLine(); !line.empty(); line = readLine()) {
        if (std::sscanf(line.c_str(), "idle %d %d", &idle.timers, &idle.events) == 2)
            break;
    }
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
    return idle;
}
