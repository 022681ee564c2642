#pragma once

#include <QPushButton>

// The lever: a picture button painted by the game itself rather than by the desktop's style, so
// that its face is the flat grey of the lever picture's own background under any style. A raised
// bevel that sinks while pressed and the picture faded into the face while it is disabled. Its
// focus shows as the other buttons' does, by a ring around it (KeyboardFocusRing).
//
// Space pulls it at the press, as Enter does, where a button clicks at Space's release: an X11
// server repeats a held key as releases and presses, and the first repeat's release would pull the
// lever somewhere in the middle of a hold.
class LeverButton : public QPushButton
{
    Q_OBJECT
public:
    explicit LeverButton(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};
