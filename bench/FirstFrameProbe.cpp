// Linked, unchanged, into a program's own main: it hooks in while the application object is
// built and writes on the standard output
//   frame <CLOCK_MONOTONIC ns>              once the first frame of a top-level window is on screen
//   idle <timer events> <events> <VmHWM kB> once the standard input closes; the program then quits
// counting the events from the last byte read on the standard input, or else from the first
// frame, so that bench_start times the start-up from outside and watches the program idle.
#include "MonotonicClock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSocketNotifier>
#include <QWidget>

#include <cstdio>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

long peakResidentKilobytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string field; status >> field;) {
        if (field == "VmHWM:") {
            long kilobytes = 0;
            status >> kilobytes;
            return kilobytes;
        }
    }
    return 0;
}

class FirstFrameProbe : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !painted_ && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->isWindow()) {
            painted_ = true;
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
        std::printf("frame %lld\n", monotonicNanoseconds());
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
            std::printf("idle %d %d %ld\n", timers_, events_, peakResidentKilobytes());
            std::fflush(stdout);
            QCoreApplication::quit();
        });
        idle_ = true;
    }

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
