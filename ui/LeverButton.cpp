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
    const QColor outline = colours.color(QPalette::Shadow);
    QRect bevel = rect();
    if (hasFocus()) {
        painter.fillRect(bevel, outline); // a one-pixel outline once the bevel is drawn inside it
        bevel.adjust(1, 1, -1, -1);
    }
    qDrawWinButton(&painter, bevel, colours, isDown(), &colours.button());

    QRect pictureArea = QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, iconSize(), rect());
    if (isDown())
        pictureArea.translate(1, 1);
    if (!isEnabled())
        painter.setOpacity(0.5); // the picture's grey background stays the face's grey
    painter.drawPixmap(pictureArea, icon().pixmap(iconSize(), devicePixelRatio()));
    painter.setOpacity(1);

    if (hasFocus()) {
        QPen dots(outline, 0);
        dots.setDashPattern({1, 1});
        painter.setPen(dots);
        painter.drawRect(bevel.adjusted(3, 3, -4, -4));
    }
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
