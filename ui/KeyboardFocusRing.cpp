#include "KeyboardFocusRing.h"

#include <QFocusEvent>
#include <QPainter>

namespace {

constexpr int kWidth = 2; // of the ring
constexpr int kGap = 1;   // between the ring and its control

// Whether the player last moved the focus by the keyboard rather than by a click, in any window.
bool movedByKeyboard = true;

} // namespace

KeyboardFocusRing::KeyboardFocusRing(QWidget* control, const QColor& colour)
    : QFocusFrame(control->window()), colour_(colour)
{
    setObjectName(control->objectName() + QStringLiteral("FocusRing"));
    const int margin = kWidth + kGap;
    setGeometry(QRect(control->mapTo(parentWidget(), QPoint(0, 0)), control->size())
                    .adjusted(-margin, -margin, margin, margin));
    hide();
    control->installEventFilter(this);
}

bool KeyboardFocusRing::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::MouseFocusReason)
            movedByKeyboard = false;
        else if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason)
            movedByKeyboard = true;
        setVisible(movedByKeyboard);
        raise();
    } else if (event->type() == QEvent::FocusOut) {
        hide();
    } else if (event->type() == QEvent::MouseButtonPress) {
        // A click on the control that has the focus already, as on the lever spin after spin.
        movedByKeyboard = false;
        hide();
    }
    return false;
}

void KeyboardFocusRing::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(colour_, kWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    const qreal half = kWidth / 2.0;
    painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
}
