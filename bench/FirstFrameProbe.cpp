// Linked, unchanged, into a program's own main: it hooks in while the application object is
// built and writes on the standard output
//   phase <name> <CLOCK_MONOTONIC ns>       when each phase of the start-up ends, before the frame
//   cpu <ns>                                the processor time all its threads took until then
//   frame <CLOCK_MONOTONIC ns>              once the first frame of a top-level window is on screen
//   idle <timer events> <events>            once the standard input closes; the program then quits
// counting the events from the last byte read on the standard input, or else from the first
// frame, so that bench_start times the start-up from outside and watches the program idle.
#include "MonotonicClock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSocketNotifier>
#include <QWidget>

#include <cstdio>
#include <ctime>

#include <unistd.h>

namespace {

// Taken as the program's own code first runs, before main: the dynamic loader has mapped and
// set up every library the program is linked with.
const long long librariesLoadedAt = monotonicNanoseconds();

class FirstFrameProbe : public QObject
{
public:
    // Made once the application object has connected to the display.
    explicit FirstFrameProbe(QObject* parent) : QObject(parent), connectedAt_(monotonicNanoseconds()) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool window = watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow();
        // A window is polished as it is first shown, once the program has built it.
        if (event->type() == QEvent::Polish && window && builtAt_ == 0) {
            builtAt_ = monotonicNanoseconds();
        } else if (event->type() == QEvent::Paint && !painted_ && window) {
            painted_ = true;
            shownAt_ = monotonicNanoseconds();
            // Queued behind the painting of the children and the flush of the whole frame.
            QMetaObject::invokeMethod(this, [this] { reportFrame(); }, Qt::QueuedConnection);
        } else if (idle_ && event->type() != QEvent::SockAct) {
            ++events_;
            if (event->type() == QEvent::Timer)
                ++timers_;
        }
        return false;
    }

private:
    void reportFrame()
    {
        const long long frameAt = monotonicNanoseconds();
        std::printf("phase libraries %lld\n", librariesLoadedAt);
        std::printf("phase display %lld\n", connectedAt_);
        std::printf("phase window %lld\n", builtAt_ != 0 ? builtAt_ : shownAt_);
        std::printf("phase showing %lld\n", shownAt_);
        std::printf("phase painting %lld\n", frameAt);
        timespec cpu{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
        std::printf("cpu %lld\n", cpu.tv_sec * 1'000'000'000LL + cpu.tv_nsec);
        std::printf("frame %lld\n", frameAt);
        std::fflush(stdout);
        auto* input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
        connect(input, &QSocketNotifier::activated, this, [this, input] {
            char bytes[64];
            if (read(STDIN_FILENO, bytes, sizeof bytes) > 0) {
                timers_ = events_ = 0;
                return;
            }
            input->setEnabled(false);
            idle_ = false;
            std::printf("idle %d %d\n", timers_, events_);
            std::fflush(stdout);
            QCoreApplication::quit();
        });
        idle_ = true;
    }

    const long long connectedAt_;
    long long builtAt_ = 0;
    long long shownAt_ = 0;
    bool painted_ = false;
    bool idle_ = false;
    int timers_ = 0;
    int events_ = 0;
};

void installProbe()
{
    QCoreApplication::instance()->installEventFilter(new FirstFrameProbe(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
