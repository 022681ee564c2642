#include "KeyboardFocusRing.h"

#include <QFocusEvent>
#include <QPainter>

namespace {

constexpr int kWidth = 2; // of the ring
constexpr int kGap = 1;   // between the ring and its control

} // namespace

KeyboardFocusRing::KeyboardFocusRing(QWidget* control, const QColor& colour)
    : QFocusFrame(control->parentWidget()), colour_(colour)
{
    setObjectName(control->objectName() + QStringLiteral("FocusRing"));
    const int margin = kWidth + kGap;
    setGeometry(control->geometry().adjusted(-margin, -margin, margin, margin));
    hide();
    control->installEventFilter(this);
}

bool KeyboardFocusRing::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // The window coming back, or a popup closing, returns the focus the way it came.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            byKeyboard_ = reason != Qt::MouseFocusReason;
        setVisible(byKeyboard_);
        raise();
    } else if (event->type() == QEvent::FocusOut) {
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
