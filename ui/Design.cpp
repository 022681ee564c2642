#include "Design.h"

#include <QApplication>
#include <QCursor>
#include <QFontDatabase>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QResource>
#include <QScreen>
#include <QStyle>

#include <cstring>

namespace design {

namespace {

QFont face(const QStringList& families, qreal points, bool bold, bool italic)
{
    QFont font;
    font.setFamilies(families);
    font.setPointSizeF(points);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setItalic(italic);
    return font;
}

// Of the families wanted, in their order, those installed, or all of them when none is: for
// every font made of a list, Qt looks each missing family up again, at a cost that shows in the
// start-up, before it goes on to the next.
QStringList installedOf(const QStringList& wanted)
{
    const QStringList installed = QFontDatabase::families();
    QStringList families;
    for (const QString& family : wanted) {
        if (installed.contains(family, Qt::CaseInsensitive))
            families << family;
    }
    return families.isEmpty() ? wanted : families;
}

} // namespace

QFont comicSans(qreal points, bool bold, bool italic)
{
    static const QStringList families =
        installedOf({QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue")});
    return face(families, points, bold, italic);
}

QFont sansSerif(qreal points, bool bold)
{
    static const QStringList families =
        installedOf({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                     QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    return face(families, points, bold, false);
}

QPixmap readPicture(const QString& path)
{
    // The resource holds a 16-byte header, "ORVP" then the width, the height and the format,
    // followed by the rows of pixels in the form the screen's pixmap keeps them: the pixmap
    // shares the program's read-only pages rather than a decoded copy.
    const QResource resource(path);
    const uchar* bytes = resource.data();
    quint32 shape[3] = {};
    if (bytes == nullptr || resource.compressionAlgorithm() != QResource::NoCompression
        || resource.size() < 16 || std::memcmp(bytes, "ORVP", 4) != 0)
        return {};
    std::memcpy(shape, bytes + 4, sizeof shape);
    const auto [width, height, format] = shape;
    if (resource.size() != 16 + qint64(width) * height * 4)
        return {};
    QImage image(bytes + 16, int(width), int(height), int(width) * 4, QImage::Format(format));
    // QImage reads rows a 32-bit word at a time.
    if (reinterpret_cast<quintptr>(bytes) % 4 != 0)
        image = image.copy();
    // As Qt reads a picture file named so: drawn at half its pixel size.
    if (path.contains(QLatin1String("@2x.")))
        image.setDevicePixelRatio(2);
    return QPixmap::fromImage(image);
}

QPixmap loadPicture(const QString& path)
{
    if (qGuiApp->devicePixelRatio() <= 1)
        return readPicture(path);
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return readPicture(path.left(dot) + QStringLiteral("@2x") + path.mid(dot));
}

QCursor pictureCursor(const QString& path, const QPoint& hotSpot)
{
    const QPixmap picture = loadPicture(path);
    // The X11 plugin puts the hot spot on the picture's own pixels, not on its size on screen.
    const qreal scale =
        QGuiApplication::platformName() == QLatin1String("xcb") ? picture.devicePixelRatio() : 1;
    return QCursor(picture, qRound(hotSpot.x() * scale), qRound(hotSpot.y() * scale));
}

QLabel* addLabel(QWidget* parent, const char* name, const QRect& geometry, const QString& text,
                 const LabelLook& look)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setGeometry(geometry);
    label->setFont(look.font);
    label->setAlignment(look.alignment | Qt::AlignTop);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, look.text);
    if (look.background) {
        palette.setColor(QPalette::Window, *look.background);
        label->setAutoFillBackground(true);
    }
    label->setPalette(palette);
    if (look.border != Border::None) {
        label->setFrameStyle(look.border == Border::Box ? QFrame::Box : QFrame::Panel | QFrame::Sunken);
        label->setLineWidth(1);
    }
    return label;
}

QPushButton* addPictureButton(QWidget* parent, const char* name, const QRect& geometry,
                              const QPixmap& picture, const QString& tooltip)
{
    return dressPictureButton(new QPushButton(parent), name, geometry, picture, tooltip);
}

QPushButton* dressPictureButton(QPushButton* button, const char* name, const QRect& geometry,
                                const QPixmap& picture, const QString& tooltip)
{
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    button->setIcon(QIcon(picture));
    button->setIconSize(picture.deviceIndependentSize().toSize());
    button->setToolTip(tooltip);
    button->setAccessibleName(tooltip);
    return button;
}

void setBackground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setWindowBackground(QWidget* window, const QColor& colour)
{
    // The style keeps the pictures it draws for a button under the identity of the button's palette.
    // A palette set on a window is a new one at each opening, its buttons' too, so a window opened
    // once a spin would add a picture and its key to that cache at every opening. The palette of the
    // window's class is one palette for all its openings. It is kept with no role marked as set:
    // each window then shares it as it is, where marked roles would be copied into each window.
    const char* windowClass = window->metaObject()->className();
    if (QApplication::palette(windowClass).color(QPalette::Window) != colour) {
        QPalette palette = QApplication::palette();
        palette.setColor(QPalette::Window, colour);
        palette.setResolveMask(0);
        QApplication::setPalette(palette, windowClass);
    }
    // Taken now rather than when the window is first shown, for what its constructor builds on it.
    window->setPalette(QApplication::palette(window));
    window->setAutoFillBackground(true);
}

void makeFixedWindow(QWidget* window, const QString& caption, int clientWidthTwips,
                     int clientHeightTwips)
{
    window->setObjectName(window->metaObject()->className());
    window->setWindowTitle(caption);
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    window->setFixedSize(fromTwips(clientWidthTwips), fromTwips(clientHeightTwips));
}

void centreOver(QWidget* window, const QWidget* over)
{
    QRect area;
    if (over && over->isVisible()) {
        area = over->frameGeometry();
    } else {
        const QScreen* screen = over ? over->screen() : QGuiApplication::primaryScreen();
        if (!screen)
            return;
        area = screen->availableGeometry();
    }
    // The title bar and border count. The desktop frames a window only once it shows; until then
    // the frame of the window it is centred over stands in, as the game's windows share one kind.
    const QWidget* framed = window->isVisible() ? window : over;
    QMargins frame;
    if (framed && framed->isVisible()) {
        const QRect outer = framed->frameGeometry();
        const QRect inner = framed->geometry();
        frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    }
    // A window's position is that of its frame.
    window->move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window->size().grownBy(frame), area)
                     .topLeft());
}

} // namespace design
