#include "support/WindowRig.h"
#include "ui/Design.h"
#include "ui/WinningsWindow.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QtTest>

// Run once as is and once with QT_SCALE_FACTOR=2: on a screen with two device pixels to a pixel
// every picture must be its sharp "@2x" drawing, taking the room the plain one takes.
class PicturesTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // First: the other cases load pictures the way Qt guesses, which loads every plug-in.
    void windowsLoadNoImagePlugin();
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

QStringList plainPictures()
{
    const QStringList files = QDir(QStringLiteral(":/pictures")).entryList(QDir::Files, QDir::Name);
    return files.filter(QRegularExpression(QStringLiteral("^[^@]+$")));
}

QString resource(const QString& file)
{
    return QStringLiteral(":/pictures/") + file;
}

QSize plainSize(const QString& file)
{
    return QImage(resource(file)).size();
}

} // namespace

void PicturesTest::initTestCase()
{
    qInfo("device pixel ratio %g", qApp->devicePixelRatio());
    QVERIFY2(plainPictures().size() >= 12, qPrintable(plainPictures().join(QLatin1Char(' '))));
}

// Qt decodes PNG itself: the game's pictures, the window icon's and the winnings window's
// included, are drawn without loading an image plug-in, and its library, before the first frame.
void PicturesTest::windowsLoadNoImagePlugin()
{
    WindowRig rig;
    rig.open();
    WinningsWindow form(rig.record, rig.window->symbolPictures(), rig.links);
    const QPixmap icon = design::decodePicture(QStringLiteral(":/pictures/cherries@2x.png"));
    QVERIFY(!icon.isNull());

    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QString mapped = QString::fromLocal8Bit(maps.readAll());
    QVERIFY2(!mapped.contains(QStringLiteral("/imageformats/")),
             qPrintable(mapped.split(QLatin1Char('\n')).filter(QStringLiteral("/imageformats/")).join(QLatin1Char('\n'))));
}

void PicturesTest::everyPictureKeepsItsSize_data()
{
    QTest::addColumn<QString>("file");
    for (const QString& file : plainPictures())
        QTest::newRow(qPrintable(file)) << file;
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
