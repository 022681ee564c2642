#pragma once

#include <QColor>
#include <QFocusFrame>

// A ring drawn around a control while it has the focus and the player's last move of the focus
// was by the keyboard: Tab or Shift+Tab, or none yet, the game starting with the focus on the
// lever for the space bar. A click on a control, whether it gives it the focus or it had it,
// shows none, so that with the mouse the windows show no ring at all, until the next Tab. The focus the program moves (to the
// lever after a spin, to a window that opens or comes back) shows as the player's last move did:
// a window opened from the keyboard shows its ring at once. The ring lies just outside the
// control, over the few pixels between it and its neighbours, on the window itself so that the
// edge of a frame the control stands against cuts none of it, two pixels wide (four device pixels at
// scale 2), and takes no click.
//
// It is a focus frame to the toolkit only so that screen readers pass it over; it follows its
// control by itself, for a control that neither moves nor changes size.
class KeyboardFocusRing : public QFocusFrame
{
    Q_OBJECT
public:
    KeyboardFocusRing(QWidget* control, const QColor& colour);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
};
