#pragma once

#include <QWidget>

// A frame with its caption set into the top of its etched border. The caption is plain text and
// reads back as set: the lever's description for a screen reader repeats it.
class CaptionFrame : public QWidget
{
    Q_OBJECT
public:
    CaptionFrame(QWidget* parent, const char* name, const QRect& geometry, const QString& caption,
                 const QColor& background, const QColor& captionColour, const QFont& font);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    // Where the caption is drawn, its padding included, over the border's top line.
    QRect captionBox() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    QColor captionColour_;
};
