#pragma once

#include <QObject>
#include <QSet>

// Drops the keys and clicks that reached the program while a play held the user-interface
// thread. The display server keeps them meanwhile and would hand them over once the thread is
// free, to whatever has the focus then: the lever enabled again, a message box just opened. A key
// or button pressed meanwhile stays dropped until it is released, so that a release after the
// wait clicks nothing either.
class StaleInputFilter : public QObject
{
public:
    StaleInputFilter();

    // Delivers what the display server holds and drops the input among it; call it as a play
    // that held the thread returns.
    void dropWaitingInput();

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    // Whether a press or release of the key or button `input` is dropped: a press during the
    // wait, and everything of that key or button until its last release.
    bool dropped(qint64 input, bool press, bool repeat);

    bool draining_ = false;
    QSet<qint64> heldSinceTheWait_;
};
