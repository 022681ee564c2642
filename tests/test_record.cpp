#include "services/BestScoreRecord.h"
#include "services/QtSettingsStore.h"
#include "support/MachineRig.h"
#include "support/SettingsFileRows.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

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
    void settingsFile_data();
    void settingsFile();
    void quitBelowRecordLeavesFileAsItWas_data();
    void quitBelowRecordLeavesFileAsItWas();
    void quitAboveRecordKeepsEveryCopy_data();
    void quitAboveRecordKeepsEveryCopy();
    void unwritableFileIsReported();

private:
    using RealStoreRig = BasicMachineRig<ScriptedRandom, QtSettingsStore>;

    QString SettingsFile() const { return QtSettingsStore().FileName(); }
    void WriteSettingsFile(const QByteArray& bytes) const { WriteFile(SettingsFile(), bytes); }
    void WriteFile(const QString& path, const QByteArray& bytes) const;
    QByteArray FileBytes(const QString& path) const;
    QStringList FolderEntries() const;

    std::unique_ptr<QTemporaryDir> config_;
};

void RecordTest::init()
{
    config_ = std::make_unique<QTemporaryDir>();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config_->path());
    QVERIFY(SettingsFile().startsWith(config_->path()));
}

void RecordTest::WriteFile(const QString& path, const QByteArray& bytes) const
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

QByteArray RecordTest::FileBytes(const QString& path) const
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

QStringList RecordTest::FolderEntries() const
{
    return QDir(QFileInfo(SettingsFile()).path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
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
    QTest::newRow("null, control character, byte order mark")
        << 130.0 << QString::fromUtf8("\0a\x01\xEF\xBB\xBF" "b", 7);
    QTest::newRow("typed-value look") << 140.0 << "@Variant(x)";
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

void RecordTest::settingsFile_data()
{
    AddSettingsFileRows();
}

void RecordTest::settingsFile()
{
    QFETCH(QByteArray, content);
    QFETCH(double, score);
    QFETCH(QString, holder);

    WriteSettingsFile(content);
    QtSettingsStore store;
    BestScoreRecord record;
    record.Load(store);
    QCOMPARE(record.BestScore, score);
    QCOMPARE(QString::fromStdString(record.BestName), holder);

    // A new record replaces whatever was there, whole.
    record.BestScore = 999;
    record.BestName = "Nouveau";
    record.Save(store);
    BestScoreRecord read;
    read.Load(store);
    QCOMPARE(read.BestScore, 999.0);
    QCOMPARE(read.BestName, std::string("Nouveau"));
}

void RecordTest::quitBelowRecordLeavesFileAsItWas_data()
{
    settingsFile_data();
}

void RecordTest::quitBelowRecordLeavesFileAsItWas()
{
    QFETCH(QByteArray, content);
    QFETCH(double, score);

    WriteSettingsFile(content);
    const QStringList entries = FolderEntries();
    RealStoreRig rig;
    rig.Load();
    rig.SetBankAndStake(score / 2, 1);
    rig.machine.cmdExit_Click();

    QVERIFY(rig.cabinet.ended);
    QVERIFY(std::none_of(rig.log.begin(), rig.log.end(),
                         [](const std::string& act) { return act.starts_with("name dialog"); }));
    QCOMPARE(FileBytes(SettingsFile()), content);
    QCOMPARE(FolderEntries(), entries);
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
    WriteSettingsFile(content);
    const QString copies = SettingsFile() + ".damaged";
    WriteFile(copies, "first copy");
    WriteFile(copies + ".2", "second copy");

    RealStoreRig rig;
    rig.Load();
    rig.cabinet.typedName = "Bob";
    rig.SetBankAndStake(9001, 1);
    rig.machine.cmdExit_Click();

    QVERIFY(std::find(rig.log.begin(), rig.log.end(), "name dialog 9001") != rig.log.end());
    QCOMPARE(FileBytes(copies), QByteArray("first copy"));
    QCOMPARE(FileBytes(copies + ".2"), QByteArray("second copy"));
    if (damaged)
        QCOMPARE(FileBytes(copies + ".3"), content);
    QCOMPARE(FolderEntries().size(), damaged ? 4 : 3);
    QtSettingsStore nextStart;
    BestScoreRecord read;
    read.Load(nextStart);
    QCOMPARE(read.BestScore, 9001.0);
    QCOMPARE(read.BestName, std::string("Bob"));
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
