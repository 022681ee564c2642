#pragma once

#include <QColor>
#include <QFocusFrame>

// A ring drawn around a control while the keyboard's focus is on it: Tab or Shift+Tab brought
// it there, or the desktop gave it back with the window. A click that gives the control the focus
// shows none, so that with the mouse the window shows no ring at all. The ring lies just outside
// the control, over the few pixels between it and its neighbours, and takes no click.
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
    // Whether the focus last came by the keyboard rather than by a click.
    bool byKeyboard_ = false;
};
