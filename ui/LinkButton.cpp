#include "LinkButton.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

LinkButton::LinkButton(QWidget* parent, const char* name, const QRect& geometry)
    : QAbstractButton(parent)
{
    setObjectName(QLatin1String(name));
    setGeometry(geometry);
    setFocusPolicy(Qt::TabFocus);
}

LinkButton::LinkButton(QWidget* parent, const char* name, const QRect& geometry, const QString& text,
                       const design::LabelLook& look)
    : LinkButton(parent, name, geometry)
{
    setText(text);
    setFont(look.font);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, look.text);
    setPalette(palette);
    alignment_ = look.alignment | Qt::AlignTop;
}

LinkButton::LinkButton(QWidget* parent, const char* name, const QRect& geometry, const QPixmap& picture,
                       const QString& tooltip)
    : LinkButton(parent, name, geometry)
{
    picture_ = picture;
    setToolTip(tooltip);
    setAccessibleName(tooltip);
}

void LinkButton::paintEvent(QPaintEvent*)
{
    // Drawn as a plain label draws its text or picture, so that a link looks like the other lines
    // of the about box: only the hand pointer over it and its focus ring (KeyboardFocusRing) set it
    // apart.
    QPainter painter(this);
    if (picture_.isNull())
        style()->drawItemText(&painter, rect(), int(alignment_), palette(), isEnabled(), text(),
                              QPalette::WindowText);
    else
        style()->drawItemPixmap(&painter, rect(), int(alignment_), picture_);
}

void LinkButton::keyPressEvent(QKeyEvent* event)
{
    // Space acts on its release, as on every button; Enter acts at once. A held key acts once.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (!event->isAutoRepeat())
            click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void LinkButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second click of a double click: its press is not taken, so its release opens nothing.
    setDown(false);
    event->accept();
}
