#include "services/BestScoreRecord.h"
#include "services/QtSettingsStore.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

// The record through the real settings file, in a throw-away configuration folder.
class RecordTest : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void nothingStored();
    void writtenRecordReadsBack_data();
    void writtenRecordReadsBack();
    void fileLayout();
    void damagedFile_data();
    void damagedFile();
    void unwritableFileIsReported();

private:
    QString SettingsFile() const { return QtSettingsStore().FileName(); }
    void WriteSettingsFile(const QByteArray& bytes) const;

    std::unique_ptr<QTemporaryDir> config_;
};

void RecordTest::init()
{
    config_ = std::make_unique<QTemporaryDir>();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config_->path());
    QVERIFY(SettingsFile().startsWith(config_->path()));
}

void RecordTest::WriteSettingsFile(const QByteArray& bytes) const
{
    QDir().mkpath(QFileInfo(SettingsFile()).path());
    QFile file(SettingsFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void RecordTest::nothingStored()
{
    QtSettingsStore store;
    BestScoreRecord record;
    record.Load(store);
    QCOMPARE(record.BestScoreText, std::string());
    QCOMPARE(record.BestName, std::string());
    QCOMPARE(record.BestScore, 0.0);
    QVERIFY(!QFile::exists(SettingsFile())); // reading creates nothing
}

void RecordTest::writtenRecordReadsBack_data()
{
    QTest::addColumn<double>("score");
    QTest::addColumn<QString>("name");

    QTest::newRow("plain") << 150.0 << "Alice";
    QTest::newRow("anonymous") << 100.0 << "Anonyme";
    QTest::newRow("spaces") << 5049.0 << "  Jean  Pierre ";
    QTest::newRow("only spaces") << 101.0 << "   ";
    QTest::newRow("comma") << 200.0 << "Bob, Alice";
    QTest::newRow("markup and symbols") << 0.0 << "<b>Bob</b> = @ ; # \\ \" '";
    QTest::newRow("accents") << 300.0 << "Zoé Ñandú € 🎰";
    QTest::newRow("thirty characters") << 120.0 << QString(30, QLatin1Char('x'));
}

void RecordTest::writtenRecordReadsBack()
{
    QFETCH(double, score);
    QFETCH(QString, name);

    BestScoreRecord written;
    written.BestScore = score;
    written.BestName = name.toStdString();
    QtSettingsStore store;
    written.Save(store);

    QtSettingsStore nextStart;
    BestScoreRecord read;
    read.Load(nextStart);
    QCOMPARE(read.BestScore, score);
    QCOMPARE(QString::fromStdString(read.BestName), name);
}

void RecordTest::fileLayout()
{
    BestScoreRecord record;
    record.BestScore = 150;
    record.BestName = "Alice";
    QtSettingsStore store;
    record.Save(store);

    QFile file(SettingsFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("[Settings]\nHautScore=150\nNomScore=Alice\n"));
    QVERIFY(SettingsFile().endsWith("Orvane/Orvane.conf"));
}

void RecordTest::damagedFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<double>("score");
    QTest::addColumn<int>("nameLength"); // -1: any

    QByteArray garbage;
    for (int i = 0; i < 4096; ++i)
        garbage.append(char((i * 73 + 11) % 256));

    QTest::newRow("empty") << QByteArray() << 0.0 << 0;
    QTest::newRow("binary garbage") << garbage << 0.0 << -1;
    QTest::newRow("truncated line") << QByteArray("[Settings]\nHautScore=15") << 15.0 << 0;
    QTest::newRow("truncated section") << QByteArray("[Sett") << 0.0 << 0;
    QTest::newRow("too large") << QByteArray("[Settings]\nHautScore=1e400\nNomScore=X\n") << 0.0 << 1;
    QTest::newRow("negative zero") << QByteArray("[Settings]\nHautScore=-0\n") << 0.0 << 0;
    QTest::newRow("ten thousand digits")
        << QByteArray("[Settings]\nHautScore=") + QByteArray(10000, '9') + "\n" << 0.0 << 0;
    QTest::newRow("100 kB name")
        << QByteArray("[Settings]\nHautScore=7\nNomScore=") + QByteArray(100000, 'n') + "\n" << 7.0 << 100000;
    QTest::newRow("control characters")
        << QByteArray("[Settings]\nHautScore=3\nNomScore=a\x01\x1b[31mb\x7f\n") << 3.0 << -1;
    QTest::newRow("variant text") << QByteArray("[Settings]\nHautScore=@Variant(\\0\\0\\0\\x7f)\n") << 0.0 << 0;
}

void RecordTest::damagedFile()
{
    QFETCH(QByteArray, content);
    QFETCH(double, score);
    QFETCH(int, nameLength);

    WriteSettingsFile(content);
    QtSettingsStore store;
    BestScoreRecord record;
    record.Load(store);
    QCOMPARE(record.BestScore, score);
    if (nameLength >= 0)
        QCOMPARE(int(record.BestName.size()), nameLength);

    // A new record replaces whatever was there, whole.
    record.BestScore = 999;
    record.BestName = "Nouveau";
    record.Save(store);
    BestScoreRecord read;
    read.Load(store);
    QCOMPARE(read.BestScore, 999.0);
    QCOMPARE(read.BestName, std::string("Nouveau"));
}

void RecordTest::unwritableFileIsReported()
{
    // A folder where the file should be: nothing can be read, and a write fails loudly.
    QDir().mkpath(SettingsFile());
    QtSettingsStore store;
    BestScoreRecord record;
    record.Load(store);
    QCOMPARE(record.BestScore, 0.0);

    record.BestScore = 10;
    record.BestName = "Alice";
    try {
        record.Save(store);
        QFAIL("the failed write went unnoticed");
    } catch (const SettingsWriteError& error) {
        QCOMPARE(QString::fromStdString(error.what()), SettingsFile());
    }
}

QTEST_GUILESS_MAIN(RecordTest)
#include "test_record.moc"
