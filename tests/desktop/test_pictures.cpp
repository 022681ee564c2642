#include "support/WindowRig.h"
#include "ui/Design.h"
#include "ui/WinningsWindow.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QResource>
#include <QtTest>

// Run once as is and once with QT_SCALE_FACTOR=2: on a screen with two device pixels to a pixel
// every picture must be its sharp "@2x" drawing, taking the room the plain one takes.
class PicturesTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void windowsLoadNoImagePlugin();
    void everyPictureShowsItsPngPixels_data();
    void everyPictureShowsItsPngPixels();
    void everyPictureKeepsItsSize_data();
    void everyPictureKeepsItsSize();
    void reelsShowSharpPicturesAtTheirSize();
    void pictureButtonsHoldTheSharpDrawing_data();
    void pictureButtonsHoldTheSharpDrawing();
    void handPointerIsSharpWithItsHotSpotOnTheFingertip();
};

namespace {

qreal expectedRatio()
{
    return qApp->devicePixelRatio() > 1 ? 2.0 : 1.0;
}

QStringList allPictures()
{
    return QDir(QStringLiteral(":/pictures")).entryList(QDir::Files, QDir::Name);
}

QStringList plainPictures()
{
    return allPictures().filter(QRegularExpression(QStringLiteral("^[^@]+$")));
}

// One row a picture, named by its file.
void addPictureRows(const QStringList& files)
{
    QTest::addColumn<QString>("file");
    for (const QString& file : files)
        QTest::newRow(qPrintable(file)) << file;
}

QString resource(const QString& file)
{
    return QStringLiteral(":/pictures/") + file;
}

// The PNG file a picture is baked from, decoded by Qt.
QImage sourcePicture(const QString& file)
{
    QImageReader reader(QStringLiteral(ORVANE_PICTURES "/") + file, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QSize plainSize(const QString& file)
{
    return sourcePicture(file).size();
}

} // namespace

void PicturesTest::initTestCase()
{
    qInfo("device pixel ratio %g", qApp->devicePixelRatio());
    QVERIFY2(plainPictures().size() >= 12, qPrintable(plainPictures().join(QLatin1Char(' '))));
}

// The pictures are compiled in as pixels: the game's, the window icon's and the winnings window's
// included, are drawn without loading an image plug-in, and its library, before the first frame.
void PicturesTest::windowsLoadNoImagePlugin()
{
    WindowRig rig;
    rig.open();
    WinningsWindow form(rig.record, rig.window->symbolPictures(), rig.links);
    const QPixmap icon = design::readPicture(QStringLiteral(":/pictures/cherries@2x.png"));
    QVERIFY(!icon.isNull());

    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QString mapped = QString::fromLocal8Bit(maps.readAll());
    QVERIFY2(!mapped.contains(QStringLiteral("/imageformats/")),
             qPrintable(mapped.split(QLatin1Char('\n')).filter(QStringLiteral("/imageformats/")).join(QLatin1Char('\n'))));
}

void PicturesTest::everyPictureShowsItsPngPixels_data()
{
    addPictureRows(allPictures());
}

// A picture is shown as the pixmap of its PNG file would be, to the pixel and in the same form.
void PicturesTest::everyPictureShowsItsPngPixels()
{
    QFETCH(QString, file);
    const QImage source = sourcePicture(file);
    QVERIFY(!source.isNull());

    const QImage shown = design::readPicture(resource(file)).toImage();
    QCOMPARE(shown, QPixmap::fromImage(source).toImage());
    QVERIFY(design::readPicture(resource(file + QLatin1Char('x'))).isNull());
    // A plain picture is shown from the program's own pages, not from a copy of them.
    if (!file.contains(QLatin1Char('@')))
        QCOMPARE(shown.constBits(), QResource(resource(file)).data() + 16);
}

void PicturesTest::everyPictureKeepsItsSize_data()
{
    addPictureRows(plainPictures());
}

void PicturesTest::everyPictureKeepsItsSize()
{
    QFETCH(QString, file);
    const QPixmap picture = design::loadPicture(resource(file));

    QVERIFY(!picture.isNull());
    QCOMPARE(picture.devicePixelRatio(), expectedRatio());
    QCOMPARE(picture.deviceIndependentSize().toSize(), plainSize(file));
    QCOMPARE(picture.size(), plainSize(file) * expectedRatio());
}

void PicturesTest::reelsShowSharpPicturesAtTheirSize()
{
    WindowRig rig;
    rig.open(Plum, Bell, Bar);
    const QString files[] = {QStringLiteral("plum.png"), QStringLiteral("bell.png"), QStringLiteral("bar.png")};

    for (int reel = 0; reel < 3; ++reel) {
        const QPixmap shown = rig.child<QLabel>(QStringLiteral("reel(%1)").arg(reel))->pixmap();
        QCOMPARE(shown.devicePixelRatio(), expectedRatio());
        QCOMPARE(shown.deviceIndependentSize().toSize(), plainSize(files[reel]));
    }
}

void PicturesTest::pictureButtonsHoldTheSharpDrawing_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("file");
    QTest::newRow("lever") << "lever" << "lever.png";
    QTest::newRow("cherries") << "infoButton" << "cherries.png";
    QTest::newRow("exit") << "quitButton" << "exit.png";
}

void PicturesTest::pictureButtonsHoldTheSharpDrawing()
{
    QFETCH(QString, button);
    QFETCH(QString, file);
    WindowRig rig;
    rig.open();
    const auto* shown = rig.child<QPushButton>(button);

    QCOMPARE(shown->iconSize(), plainSize(file));
    QVERIFY2(shown->icon().availableSizes().contains(plainSize(file) * expectedRatio()),
             qPrintable(QStringLiteral("icon sizes: %1").arg(QDebug::toString(shown->icon().availableSizes()))));
}

void PicturesTest::handPointerIsSharpWithItsHotSpotOnTheFingertip()
{
    WindowRig rig;
    rig.open();
    WinningsWindow form(rig.record, rig.window->symbolPictures(), rig.links);
    const QCursor hand = form.findChild<QWidget*>(QStringLiteral("donationPicture"))->cursor();

    QCOMPARE(hand.shape(), Qt::BitmapCursor);
    QCOMPARE(hand.pixmap().devicePixelRatio(), expectedRatio());
    QCOMPARE(hand.pixmap().deviceIndependentSize().toSize(), plainSize(QStringLiteral("hand.png")));
    // Off X11 the hot spot stays where it is on the plain drawing.
    QCOMPARE(hand.hotSpot(), QPoint(12, 1));
}

QTEST_MAIN(PicturesTest)
#include "test_pictures.moc"
