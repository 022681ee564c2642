#include "support/WindowRig.h"
#include "ui/Design.h"
#include "ui/Form1.h"

#include <QDir>
#include <QImage>
#include <QtTest>

// Run once as is and once with QT_SCALE_FACTOR=2: on a screen with two device pixels to a pixel
// every picture must be its sharp "@2x" drawing, taking the room the plain one takes.
class PicturesTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyPictureKeepsItsSize_data();
    void everyPictureKeepsItsSize();
    void reelsShowSharpPicturesAtTheirSize();
    void pictureButtonsHoldTheSharpDrawing_data();
    void pictureButtonsHoldTheSharpDrawing();
    void handPointerIsSharpWithItsHotSpotOnTheFingertip();
};

namespace {

qreal ExpectedRatio()
{
    return qApp->devicePixelRatio() > 1 ? 2.0 : 1.0;
}

QStringList PlainPictures()
{
    const QStringList files = QDir(QStringLiteral(":/pictures")).entryList(QDir::Files, QDir::Name);
    return files.filter(QRegularExpression(QStringLiteral("^[^@]+$")));
}

QString Resource(const QString& file)
{
    return QStringLiteral(":/pictures/") + file;
}

QSize PlainSize(const QString& file)
{
    return QImage(Resource(file)).size();
}

} // namespace

void PicturesTest::initTestCase()
{
    qInfo("device pixel ratio %g", qApp->devicePixelRatio());
    QVERIFY2(PlainPictures().size() >= 12, qPrintable(PlainPictures().join(QLatin1Char(' '))));
}

void PicturesTest::everyPictureKeepsItsSize_data()
{
    QTest::addColumn<QString>("file");
    for (const QString& file : PlainPictures())
        QTest::newRow(qPrintable(file)) << file;
}

void PicturesTest::everyPictureKeepsItsSize()
{
    QFETCH(QString, file);
    const QPixmap picture = design::Picture(Resource(file));

    QVERIFY(!picture.isNull());
    QCOMPARE(picture.devicePixelRatio(), ExpectedRatio());
    QCOMPARE(picture.deviceIndependentSize().toSize(), PlainSize(file));
    QCOMPARE(picture.size(), PlainSize(file) * ExpectedRatio());
}

void PicturesTest::reelsShowSharpPicturesAtTheirSize()
{
    WindowRig rig;
    rig.Open(Plum, Bell, Bar);
    const QString files[] = {QStringLiteral("plum.jpg"), QStringLiteral("bell.jpg"), QStringLiteral("bar.jpg")};

    for (int reel = 0; reel < 3; ++reel) {
        const QPixmap shown = rig.Child<QLabel>(QStringLiteral("picBandit(%1)").arg(reel))->pixmap();
        QCOMPARE(shown.devicePixelRatio(), ExpectedRatio());
        QCOMPARE(shown.deviceIndependentSize().toSize(), PlainSize(files[reel]));
    }
}

void PicturesTest::pictureButtonsHoldTheSharpDrawing_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("file");
    QTest::newRow("lever") << "cmdSpin" << "lever.jpg";
    QTest::newRow("cherries") << "Command1" << "cherries.png";
    QTest::newRow("exit") << "cmdExit" << "exit.png";
}

void PicturesTest::pictureButtonsHoldTheSharpDrawing()
{
    QFETCH(QString, button);
    QFETCH(QString, file);
    WindowRig rig;
    rig.Open();
    const auto* shown = rig.Child<QPushButton>(button);

    QCOMPARE(shown->iconSize(), PlainSize(file));
    QVERIFY2(shown->icon().availableSizes().contains(PlainSize(file) * ExpectedRatio()),
             qPrintable(QStringLiteral("icon sizes: %1").arg(QDebug::toString(shown->icon().availableSizes()))));
}

void PicturesTest::handPointerIsSharpWithItsHotSpotOnTheFingertip()
{
    WindowRig rig;
    rig.Open();
    Form1 form(rig.record, rig.window->AllSymbolPictures(), rig.links);
    const QCursor hand = form.findChild<QWidget*>(QStringLiteral("Image11"))->cursor();

    QCOMPARE(hand.shape(), Qt::BitmapCursor);
    QCOMPARE(hand.pixmap().devicePixelRatio(), ExpectedRatio());
    QCOMPARE(hand.pixmap().deviceIndependentSize().toSize(), PlainSize(QStringLiteral("hand.png")));
    // Off X11 the hot spot stays where it is on the plain drawing.
    QCOMPARE(hand.hotSpot(), QPoint(12, 1));
}

QTEST_MAIN(PicturesTest)
#include "test_pictures.moc"
