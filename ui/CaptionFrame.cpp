/*
 * Draws a frame whose etched border starts at half the caption's height, with the caption painted
 * over the top line on a patch of the frame's own Window colour, so the line appears to break
 * around the text. captionBox gives the caption's place to both painting and callers. setCaption
 * keeps the accessible name in step with the text and asks for a repaint.
 */
#include "CaptionFrame.h"

#include "Design.h"

#include <QAccessible>
#include <QPainter>

namespace {

constexpr int kCaptionIndent = 8;
constexpr int kCaptionPadding = 2;

} // namespace

CaptionFrame::CaptionFrame(QWidget* parent, const char* name, const QRect& geometry,
                           const QString& caption, const QColor& background,
                           const QColor& captionColour, const QFont& font)
    : QWidget(parent), caption_(caption), captionColour_(captionColour)
{
    setObjectName(QLatin1String(name));
    setGeometry(geometry);
    setFont(font);
    // Sets the Window role that paintEvent reads back to fill behind the caption.
    design::setBackground(this, background);
    setAccessibleName(caption);
}

void CaptionFrame::setCaption(const QString& caption)
{
    // An unchanged caption skips the repaint.
    if (caption == caption_)
        return;
    caption_ = caption;
    setAccessibleName(caption);
    update();
}

QRect CaptionFrame::captionBox() const
{
    const QFontMetrics metrics(font());
    // Starts 8 px in so a stretch of border shows left of the caption; a 60 px wide caption gives
    // a box 64 px wide at x 8, as tall as the font.
    return {kCaptionIndent, 0, metrics.horizontalAdvance(caption_) + 2 * kCaptionPadding, metrics.height()};
}

void CaptionFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    // The top line runs through the middle of the caption box: a 20 px font puts it at y 10.
    const int lineTop = metrics.height() / 2;

    // An etched border: a dark line with a light one just inside and below it.
    const QRect border(0, lineTop, width() - 2, height() - lineTop - 2);
    // A one-pixel pen covers one pixel past the rectangle's size, so the shrunk size keeps both
    // the line and its copy one pixel lower and to the right inside the widget.
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.drawRect(border);
    painter.setPen(Qt::white);
    painter.drawRect(border.translated(1, 1));

    // With no caption the top line is left whole.
    if (caption_.isEmpty())
        return;
    painter.fillRect(captionBox(), palette().color(QPalette::Window));
    painter.setPen(captionColour_);
    painter.drawText(captionBox(), Qt::AlignCenter | Qt::TextSingleLine, caption_);
}
