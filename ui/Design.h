#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <optional>

class QCursor;
class QLabel;
class QPixmap;
class QPushButton;
class QWidget;

// Positions and sizes are written in twips, the unit the windows are laid out in, so that each
// number reads as in the layout. A twip is a twentieth of a printer's point, 1/1440 inch: 15 twips
// make a pixel at 96 dpi.
namespace design {

constexpr int fromTwips(int twips)
{
    return twips / 15;
}

inline QRect twipsRect(int left, int top, int width, int height)
{
    return {fromTwips(left), fromTwips(top), fromTwips(width), fromTwips(height)};
}

// The machine's colours, shared by its three windows.
namespace colour {
inline const QColor kWindowBlue(0xC0, 0xC0, 0xFF);
inline const QColor kFrameBlue(0x00, 0x00, 0xFF);
inline const QColor kLightCyan(0xC0, 0xFF, 0xFF);
inline const QColor kYellow(0xFF, 0xFF, 0x00);
inline const QColor kRed(0xFF, 0x00, 0x00);
inline const QColor kBlack(0x00, 0x00, 0x00);
inline const QColor kSilver(0xC0, 0xC0, 0xC0);
} // namespace colour

// The rounded hand-lettered face of the machine, Comic Neue where Comic Sans MS is missing.
QFont comicSans(qreal points, bool bold = false, bool italic = false);
// The plain dialog face, a clean installed sans where MS Sans Serif is missing.
QFont sansSerif(qreal points, bool bold = false);

enum class Border { None, Sunken, Box };

struct LabelLook
{
    QFont font;
    QColor text;
    Qt::Alignment alignment = Qt::AlignLeft;
    std::optional<QColor> background; // none: transparent, what is behind shows through
    Border border = Border::None;
};

// A plain-text label: whatever it is given, names and numbers from outside included, shows as
// those characters and is never read as markup.
QLabel* addLabel(QWidget* parent, const char* name, const QRect& geometry, const QString& text,
                 const LabelLook& look);

// One of the program's pictures, as the file of that name holds it, whatever the screen; a null
// pixmap for a name the program does not hold. The pictures are compiled in as ready pixels under
// the names of the PNG files they are baked from.
QPixmap readPicture(const QString& path);

// A picture of the program's, named by its plain file (":/pictures/lemon.png"). On a screen with
// more than one device pixel to a pixel it is the "@2x" file beside it, drawn at the same size.
QPixmap loadPicture(const QString& path);

// A mouse pointer made of a picture of the program's, the hot spot given on the plain file.
QCursor pictureCursor(const QString& path, const QPoint& hotSpot);

// Makes a button show only a picture; its tooltip doubles as its accessible name.
QPushButton* dressPictureButton(QPushButton* button, const char* name, const QRect& geometry,
                                const QPixmap& picture, const QString& tooltip);
// A new plain button dressed as above.
QPushButton* addPictureButton(QWidget* parent, const char* name, const QRect& geometry,
                              const QPixmap& picture, const QString& tooltip);

// Fills a part of a window with a colour of its own.
void setBackground(QWidget* widget, const QColor& colour);
// Fills a window with a colour, the same palette for every window of its class.
void setWindowBackground(QWidget* window, const QColor& colour);

// A fixed-size window with a close box and no minimize or maximize box.
void makeFixedWindow(QWidget* window, const QString& caption, int clientWidthTwips,
                     int clientHeightTwips);

// Centres a window, title bar and border included, over another, or on its screen when there is
// none. Before it first shows, its frame is not known yet: call again once it is.
void centreOver(QWidget* window, const QWidget* over);

} // namespace design
