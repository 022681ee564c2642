#include "StaleInputFilter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

// The same physical key reports one scan code on press and release, where its key code may
// change with a modifier let go between them (Shift+Tab pressed, Tab released alone).
qint64 keyOf(const QKeyEvent& event)
{
    return event.nativeScanCode() != 0 ? (qint64(1) << 32) | event.nativeScanCode() : event.key();
}

// Whether a press of the key would press a button: Enter presses the focused button or the
// window's default one, Space and Select the focused button.
bool pressesAButton(const QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    case Qt::Key_Space:
    case Qt::Key_Select:
        return qobject_cast<QAbstractButton*>(QApplication::focusWidget()) != nullptr;
    default:
        return false;
    }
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
    case QEvent::KeyRelease:
        return atWindow && keyDropped(static_cast<QKeyEvent&>(*event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        return atWindow && dropped(buttonOf(static_cast<QMouseEvent&>(*event)),
                                   event->type() != QEvent::MouseButtonRelease);
    case QEvent::Wheel:
        return draining_;
    default:
        return false;
    }
}

bool StaleInputFilter::keyDropped(const QKeyEvent& key)
{
    const qint64 input = keyOf(key);
    // An X11 server repeats a held key as a release and a press sent at the same time, which the
    // toolkit marks as a repeat only when both have arrived by the time it reads the release. A
    // key the accessibility bridge hands on once the screen reader has seen it carries no time.
    if (key.type() == QEvent::KeyRelease) {
        if (key.timestamp() != 0)
            lastRelease_[input] = {key.timestamp(), heldSinceTheWait_.contains(input)};
        return dropped(input, false);
    }
    const Release last = lastRelease_.value(input);
    const bool repeat = key.isAutoRepeat() || (key.timestamp() != 0 && key.timestamp() == last.time);
    if (repeat && last.heldSinceTheWait)
        heldSinceTheWait_.insert(input); // its release was no release: the key is still held
    return dropped(input, true) || (repeat && pressesAButton(key));
}

bool StaleInputFilter::dropped(qint64 input, bool press)
{
    if (press) {
        if (!draining_ && !heldSinceTheWait_.contains(input))
            return false;
        heldSinceTheWait_.insert(input);
        return true;
    }
    return heldSinceTheWait_.remove(input);
}
