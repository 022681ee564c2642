#pragma once

#include <QHash>
#include <QObject>
#include <QSet>

class QKeyEvent;

// Drops the keys and clicks that reached the program while a play held the user-interface
// thread. The display server keeps them meanwhile and would hand them over once the thread is
// free, to whatever has the focus then: the lever enabled again, a message box just opened. A key
// or button pressed meanwhile stays dropped until it is released, so that a release after the
// wait clicks nothing either.
//
// A held key's repeats press no button at any time, the window's default button included: a
// button acts once for each fresh press, however long the key stays down.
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
    // The last release of a key: when the display server sent it, and whether the key was held
    // since a wait until then.
    struct Release
    {
        quint64 time = 0;
        bool heldSinceTheWait = false;
    };

    bool keyDropped(const QKeyEvent& key);
    // Whether a press or release of the key or button `input` is dropped: a press during the
    // wait, and everything of that key or button until its release.
    bool dropped(qint64 input, bool press);

    bool draining_ = false;
    QSet<qint64> heldSinceTheWait_;
    QHash<qint64, Release> lastRelease_;
};
