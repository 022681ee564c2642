// CPU time of the reels' animation on the real main window, painting included, against the
// time the game gives it: an animation tick every 100 ms, and a whole spin of 4.5 s. The bench
// calls the handlers itself, with a clip player that only records, so that no wait is real.
#include "BenchTable.h"
#include "services/BestScoreRecord.h"
#include "services/ClockRandomSource.h"
#include "services/Services.h"
#include "support/MemorySettingsStore.h"
#include "support/RecordingClipPlayer.h"
#include "support/RecordingLinkOpener.h"
#include "ui/MainWindow.h"

#include <QApplication>

#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kSpins = 20;
constexpr int kTicksPerStop = 15; // the spin timer ticks every 100 ms, the stop timer every 1500 ms
constexpr int kStops = 3;
constexpr double kTickMilliseconds = 100;

double cpuMilliseconds(const std::function<void()>& work)
{
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
        return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
    };
    const double start = now();
    work();
    QCoreApplication::processEvents(); // the repaint that the handler asked for
    return now() - start;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    ActLog log;
    RecordingClipPlayer player(log);
    ClockRandomSource random(1);
    MemorySettingsStore store;
    BestScoreRecord record;
    RecordingLinkOpener links(log);
    Services services{player, random, store, record, links,
                      [](const std::string& file) { return file; }};
    MainWindow window(services);
    window.show();
    QCoreApplication::processEvents();
    SlotMachine& machine = window.machine();

    std::vector<double> ticks;
    std::vector<double> spins;
    // The first spin only warms up: glyphs and pictures are drawn for the first time.
    for (int spin = 0; spin <= kSpins; ++spin) {
        double spent = cpuMilliseconds([&] { machine.pullLever(); });
        window.stopTimers(); // the bench, not the clock, drives the handlers
        for (int stop = 0; stop < kStops; ++stop) {
            for (int tick = 0; tick < kTicksPerStop; ++tick) {
                const double tickSpent = cpuMilliseconds([&] { machine.spinTick(); });
                spent += tickSpent;
                if (spin > 0)
                    ticks.push_back(tickSpent);
            }
            spent += cpuMilliseconds([&] { machine.stopNextReel(); });
        }
        log.clear();
        if (spin > 0)
            spins.push_back(spent);
    }

    const std::string platform = QGuiApplication::platformName().toStdString();
    bench::printRatioRow("CPU of one animation tick with its repaint, " + platform,
                         bench::median(ticks), kTickMilliseconds, "ms", 0.01);
    bench::printRatioRow("CPU of a whole spin (1 pull, 45 ticks, 3 stops), " + platform,
                         bench::median(spins), kStops * kTicksPerStop * kTickMilliseconds, "ms", 0.01);
}
