#include "services/BestScoreRecord.h"
#include "services/QtSettingsStore.h"
#include "support/MachineRig.h"
#include "support/SettingsFileRows.h"
#include "support/StoredScoreText.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

#include <sys/stat.h>

// The record through the real settings file, in a throw-away configuration folder.
class RecordTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void nothingStored();
    void writtenRecordReadsBack_data();
    void writtenRecordReadsBack();
    void fileLayout();
    void settingsFile_data();
    void settingsFile();
    void quitBelowRecordLeavesFileAsItWas_data();
    void quitBelowRecordLeavesFileAsItWas();
    void quitAboveRecordKeepsEveryCopy_data();
    void quitAboveRecordKeepsEveryCopy();
    void unwritableFileIsReported_data();
    void unwritableFileIsReported();

private:
    using RealStoreRig = BasicMachineRig<ScriptedRandom, QtSettingsStore>;

    QString settingsFilePath() const { return QtSettingsStore().fileName(); }
    void writeSettingsFile(const QByteArray& bytes) const { writeFile(settingsFilePath(), bytes); }
    void writeFile(const QString& path, const QByteArray& bytes) const;
    QByteArray fileBytes(const QString& path) const;
    QStringList folderEntries() const;

    std::unique_ptr<QTemporaryDir> config_;
};

// The store finds the file where QSettings keeps the user's settings of an application, which
// is where every earlier version of the game wrote its record.
void RecordTest::initTestCase()
{
    QCOMPARE(settingsFilePath(), QSettings(QSettings::NativeFormat, QSettings::UserScope,
                                           QStringLiteral("Orvane"), QStringLiteral("Orvane")).fileName());
}

void RecordTest::init()
{
    config_ = std::make_unique<QTemporaryDir>();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_->path()));
    QCOMPARE(settingsFilePath(), config_->path() + "/Orvane/Orvane.conf");
}

void RecordTest::writeFile(const QString& path, const QByteArray& bytes) const
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

QByteArray RecordTest::fileBytes(const QString& path) const
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

QStringList RecordTest::folderEntries() const
{
    return QDir(QFileInfo(settingsFilePath()).path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
}

void RecordTest::nothingStored()
{
    QtSettingsStore store;
    BestScoreRecord record;
    record.load(store);
    QCOMPARE(storedScoreText(store), std::string());
    QCOMPARE(record.bestName, std::string());
    QCOMPARE(record.bestScore, 0.0);
    QVERIFY(!QFile::exists(settingsFilePath())); // reading creates nothing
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
    QTest::newRow("null, control character, byte order mark")
        << 130.0 << QString::fromUtf8("\0a\x01\xEF\xBB\xBF" "b", 7);
    QTest::newRow("typed-value look") << 140.0 << "@Variant(x)";
}

void RecordTest::writtenRecordReadsBack()
{
    QFETCH(double, score);
    QFETCH(QString, name);

    BestScoreRecord written;
    written.bestScore = score;
    written.bestName = name.toStdString();
    QtSettingsStore store;
    written.save(store);

    QtSettingsStore nextStart;
    BestScoreRecord read;
    read.load(nextStart);
    QCOMPARE(read.bestScore, score);
    QCOMPARE(QString::fromStdString(read.bestName), name);
}

void RecordTest::fileLayout()
{
    BestScoreRecord record;
    record.bestScore = 150;
    record.bestName = "Alice";
    QtSettingsStore store;
    record.save(store);

    QFile file(settingsFilePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("[Settings]\nHautScore=150\nNomScore=Alice\n"));
    QVERIFY(settingsFilePath().endsWith("Orvane/Orvane.conf"));
}

void RecordTest::settingsFile_data()
{
    addSettingsFileRows();
}

void RecordTest::settingsFile()
{
    QFETCH(QByteArray, content);
    QFETCH(double, score);
    QFETCH(QString, holder);

    writeSettingsFile(content);
    QtSettingsStore store;
    BestScoreRecord record;
    record.load(store);
    QCOMPARE(record.bestScore, score);
    QCOMPARE(QString::fromStdString(record.bestName), holder);

    // A new record replaces whatever was there, whole.
    record.bestScore = 999;
    record.bestName = "Nouveau";
    record.save(store);
    BestScoreRecord read;
    read.load(store);
    QCOMPARE(read.bestScore, 999.0);
    QCOMPARE(read.bestName, std::string("Nouveau"));
}

void RecordTest::quitBelowRecordLeavesFileAsItWas_data()
{
    settingsFile_data();
}

void RecordTest::quitBelowRecordLeavesFileAsItWas()
{
    QFETCH(QByteArray, content);
    QFETCH(double, score);

    writeSettingsFile(content);
    const QStringList entries = folderEntries();
    RealStoreRig rig;
    rig.load();
    rig.setBankAndStake(score / 2, 1);
    rig.machine.leave();

    QVERIFY(rig.cabinet.ended);
    QVERIFY(std::none_of(rig.log.begin(), rig.log.end(),
                         [](const std::string& act) { return act.starts_with("name dialog"); }));
    QCOMPARE(fileBytes(settingsFilePath()), content);
    QCOMPARE(folderEntries(), entries);
}

void RecordTest::quitAboveRecordKeepsEveryCopy_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("damaged");
    QTest::newRow("damaged file") << QByteArray("[Bad\n[Settings]\nHautScore=9000\nNomScore=Alice\n") << true;
    QTest::newRow("whole file") << QByteArray("[Settings]\nHautScore=9000\nNomScore=Alice\n") << false;
}

void RecordTest::quitAboveRecordKeepsEveryCopy()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, damaged);

    // Two copies of earlier damaged files are already there.
    writeSettingsFile(content);
    const QString copies = settingsFilePath() + ".damaged";
    writeFile(copies, "first copy");
    writeFile(copies + ".2", "second copy");

    RealStoreRig rig;
    rig.load();
    rig.cabinet.typedName = "Bob";
    rig.setBankAndStake(9001, 1);
    rig.machine.leave();

    QVERIFY(std::find(rig.log.begin(), rig.log.end(), "name dialog 9001") != rig.log.end());
    QCOMPARE(fileBytes(copies), QByteArray("first copy"));
    QCOMPARE(fileBytes(copies + ".2"), QByteArray("second copy"));
    if (damaged)
        QCOMPARE(fileBytes(copies + ".3"), content);
    QCOMPARE(folderEntries().size(), damaged ? 4 : 3);
    QtSettingsStore nextStart;
    BestScoreRecord read;
    read.load(nextStart);
    QCOMPARE(read.bestScore, 9001.0);
    QCOMPARE(read.bestName, std::string("Bob"));
}

void RecordTest::unwritableFileIsReported_data()
{
    QTest::addColumn<bool>("pipe");
    QTest::newRow("folder") << false;
    QTest::newRow("named pipe") << true;
}

void RecordTest::unwritableFileIsReported()
{
    QFETCH(bool, pipe);

    // Something else where the file should be: nothing is read from it, a write fails loudly,
    // and it is left as it was. No one writes into the pipe: opening it would wait for good.
    QVERIFY(QDir().mkpath(QFileInfo(settingsFilePath()).path()));
    QVERIFY(pipe ? ::mkfifo(QFile::encodeName(settingsFilePath()).constData(), 0600) == 0
                 : QDir().mkpath(settingsFilePath()));
    QtSettingsStore store;
    BestScoreRecord record;
    record.load(store);
    QCOMPARE(record.bestScore, 0.0);

    record.bestScore = 10;
    record.bestName = "Alice";
    try {
        record.save(store);
        QFAIL("the failed write went unnoticed");
    } catch (const SettingsWriteError& error) {
        QCOMPARE(QString::fromStdString(error.what()), settingsFilePath());
    }
    QCOMPARE(folderEntries(), QStringList{"Orvane.conf"});
    QCOMPARE(QFileInfo(settingsFilePath()).isDir(), !pipe);
}

QTEST_GUILESS_MAIN(RecordTest)
#include "test_record.moc"
