#pragma once

#include <QLabel>

// A label that Tab reaches, for a player who reads the window with the keyboard or a screen
// reader: it shows a focus frame while it has the focus, and is read by its accessible name, which
// may say more than the label shows (the pictures beside it). A click does not take the focus.
class FocusableLabel : public QLabel
{
    Q_OBJECT
public:
    explicit FocusableLabel(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
