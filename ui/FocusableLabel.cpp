/*
 * Paints a label as usual, then, only while it has keyboard focus, a focus frame over its
 * contents.
 */
#include "FocusableLabel.h"

#include "Design.h"

#include <QPainter>

FocusableLabel::FocusableLabel(QWidget* parent) : QLabel(parent)
{
    setFocusPolicy(Qt::TabFocus);
}

void FocusableLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (hasFocus()) {
        QPainter painter(this);
        design::paintFocusFrame(painter, *this, contentsRect());
    }
}
