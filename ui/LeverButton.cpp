#include "LeverButton.h"

#include "Design.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <qdrawutil.h>

LeverButton::LeverButton(QWidget* parent) : QPushButton(parent)
{
    // The face colour and the light, dark and shadow greys of its bevel, derived from it.
    setPalette(QPalette(design::colour::kSilver));
}

void LeverButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPalette& colours = palette();
    qDrawWinButton(&painter, rect(), colours, isDown(), &colours.button());

    QRect pictureArea = QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, iconSize(), rect());
    if (isDown())
        pictureArea.translate(1, 1);
    if (!isEnabled())
        painter.setOpacity(0.5); // the picture's grey background stays the face's grey
    painter.drawPixmap(pictureArea, icon().pixmap(iconSize(), devicePixelRatio()));
}

void LeverButton::keyPressEvent(QKeyEvent* event)
{
    // A held key's repeats never reach a button (StaleInputFilter): only a fresh press pulls.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void LeverButton::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space)
        return;
    QPushButton::keyReleaseEvent(event);
}
