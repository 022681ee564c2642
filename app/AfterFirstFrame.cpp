#include "AfterFirstFrame.h"

#include <QEvent>
#include <QWidget>

#include <utility>

AfterFirstFrame::AfterFirstFrame(QWidget& window, std::function<void()> action)
    : QObject(&window), action_(std::move(action))
{
    window.installEventFilter(this);
}

bool AfterFirstFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        // Queued behind the painting of the children and the flush of the frame.
        QMetaObject::invokeMethod(this, action_, Qt::QueuedConnection);
    }
    return false;
}
