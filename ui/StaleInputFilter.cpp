#include "StaleInputFilter.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

// The same physical key reports one scan code on press and release, where its key code may
// change with a modifier let go between them (Shift+Tab pressed, Tab released alone).
qint64 keyOf(const QKeyEvent& event)
{
    return event.nativeScanCode() != 0 ? (qint64(1) << 32) | event.nativeScanCode() : event.key();
}

qint64 buttonOf(const QMouseEvent& event)
{
    return (qint64(2) << 32) | event.button();
}

} // namespace

StaleInputFilter::StaleInputFilter()
{
    QCoreApplication::instance()->installEventFilter(this);
}

void StaleInputFilter::dropWaitingInput()
{
    // Installed again, the filter sees input first, before the accessibility bridge's, which
    // holds each key until the screen reader has had a look at it and hands it on afterwards.
    QCoreApplication::instance()->installEventFilter(this);
    draining_ = true;
    // Handles what is queued, asks the display server for what it still holds, handles that too.
    QGuiApplication::sync();
    draining_ = false;
}

bool StaleInputFilter::eventFilter(QObject* receiver, QEvent* event)
{
    // Input reaches its window first, then the widget it is for: it is judged once, at the window.
    const bool atWindow = receiver->isWindowType();
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Asked of the focus widget before a press goes to a shortcut (the "&OK" of a dialog):
        // taken here, it leaves the shortcut alone, and the press itself is then dropped.
        if (!draining_ && !heldSinceTheWait_.contains(keyOf(static_cast<QKeyEvent&>(*event))))
            return false;
        event->accept();
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto& key = static_cast<QKeyEvent&>(*event);
        return atWindow && dropped(keyOf(key), key.type() == QEvent::KeyPress, key.isAutoRepeat());
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        return atWindow && dropped(buttonOf(static_cast<QMouseEvent&>(*event)),
                                   event->type() != QEvent::MouseButtonRelease, false);
    case QEvent::Wheel:
        return draining_;
    default:
        return false;
    }
}

bool StaleInputFilter::dropped(qint64 input, bool press, bool repeat)
{
    if (press) {
        if (!draining_ && !heldSinceTheWait_.contains(input))
            return false;
        heldSinceTheWait_.insert(input);
        return true;
    }
    // A held key may repeat as releases marked as repeats before its last, real release.
    if (!heldSinceTheWait_.contains(input))
        return false;
    if (!repeat)
        heldSinceTheWait_.remove(input);
    return true;
}
