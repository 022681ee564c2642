#pragma once

#include "Design.h"

#include <QAbstractButton>
#include <QPixmap>

// A link of the about box: it looks exactly like the label or picture it replaces, and is a button to the keyboard and to assistive tools.
// It acts once per click: on the release of a press made on it and released over it, never on
// the second click of a double click; Enter or Space act once when it has the focus. A click does
// not take the focus, so the mouse leaves the window as it looks; Tab reaches it.
class LinkButton : public QAbstractButton
{
    Q_OBJECT
public:
    // A link shown as a line of text.
    LinkButton(QWidget* parent, const char* name, const QRect& geometry, const QString& text,
               const design::LabelLook& look);
    // A link shown as a picture at its own size from the top-left corner, named by its tooltip.
    LinkButton(QWidget* parent, const char* name, const QRect& geometry, const QPixmap& picture,
               const QString& tooltip);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    LinkButton(QWidget* parent, const char* name, const QRect& geometry);

    QPixmap picture_;
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignTop;
};
