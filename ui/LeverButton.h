#pragma once

#include <QPushButton>

// The lever: a picture button painted by the game itself rather than by the desktop's style, so
// that its face is the flat grey of the lever picture's own background under any style. A raised
// bevel that sinks while pressed, a dark outline and a dotted rectangle while it has the focus,
// and the picture faded into the face while it is disabled.
class LeverButton : public QPushButton
{
    Q_OBJECT
public:
    explicit LeverButton(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
