#include "services/BestScoreRecord.h"
#include "services/NumberForms.h"
#include "services/QtSettingsStore.h"
#include "support/MachineRig.h"
#include "support/SettingsFileRows.h"
#include "support/StoredScoreText.h"

#include <QDir>
#include <QFile>
#include <QProcess>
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
    void quitAboveRecordSetsDamagedFileAside_data();
    void quitAboveRecordSetsDamagedFileAside();
    void quitAboveRecordKeepsEveryCopy_data();
    void quitAboveRecordKeepsEveryCopy();
    void soundFileKeepsItsOtherLines_data();
    void soundFileKeepsItsOtherLines();
    void unwritableFileIsReported_data();
    void unwritableFileIsReported();
    void failedWriteKeepsOldRecord_data();
    void failedWriteKeepsOldRecord();
    void secondCopyNeverLowersRecord_data();
    void secondCopyNeverLowersRecord();
    void relativeConfigurationFolderIsIgnored_data();
    void relativeConfigurationFolderIsIgnored();

private:
    using RealStoreRig = BasicMachineRig<ScriptedRandom, QtSettingsStore>;

    QString settingsFilePath() const { return QtSettingsStore().fileName(); }
    void writeSettingsFile(const QByteArray& bytes) const { writeFile(settingsFilePath(), bytes); }
    void writeFile(const QString& path, const QByteArray& bytes) const;
    QByteArray fileBytes(const QString& path) const;
    void compareWithCase(const QString& path, const SettingsFileCase& file) const;
    QStringList folderEntries() const;
    struct RecordWriterRun
    {
        int status; // -1 when it did not end by itself
        QString said;
    };
    RecordWriterRun runRecordWriter(double bank, const QByteArray& fault) const;

    std::unique_ptr<QTemporaryDir> config_;
};

// The store finds the file where QSettings keeps the user's settings of an application, where
// every release of the game keeps its record.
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

// The file holds the case's bytes: its content, then the hole of a large sparse file, which is
// not read through.
void RecordTest::compareWithCase(const QString& path, const SettingsFileCase& file) const
{
    QCOMPARE(QFileInfo(path).size(), std::max(file.size, qint64(file.content.size())));
    QFile opened(path);
    QVERIFY(opened.open(QIODevice::ReadOnly));
    QCOMPARE(opened.read(file.content.size()), file.content);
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
    QTest::newRow("markup and symbols") << 1.0 << "<b>Bob</b> = @ ; # \\ \" '";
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
    QVERIFY(written.save(store));

    QtSettingsStore nextStart;
    BestScoreRecord read;
    read.load(nextStart);
    QCOMPARE(read.bestScore, score);
    QCOMPARE(QString::fromStdString(read.bestName), name);
    // The settings library reads the same record, as every release of the game reads it.
    const QSettings library(settingsFilePath(), QSettings::IniFormat);
    QCOMPARE(library.value("Settings/HautScore").toString(), QString::fromStdString(plainForm(score)));
    QCOMPARE(library.value("Settings/NomScore").toString(), name);
}

void RecordTest::fileLayout()
{
    BestScoreRecord record;
    record.bestScore = 150;
    record.bestName = "Alice";
    QtSettingsStore store;
    QVERIFY(record.save(store));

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
    QFETCH(SettingsFileCase, file);

    QVERIFY(writeSettingsFileCase(file, settingsFilePath()));
    QtSettingsStore store;
    BestScoreRecord record;
    record.load(store);
    QCOMPARE(record.bestScore, file.score);
    QCOMPARE(QString::fromStdString(record.bestName), file.holder);

    // A new record replaces whatever was there, whole.
    record.bestScore = 9999;
    record.bestName = "Nouveau";
    QVERIFY(record.save(store));
    BestScoreRecord read;
    read.load(store);
    QCOMPARE(read.bestScore, 9999.0);
    QCOMPARE(read.bestName, std::string("Nouveau"));
}

void RecordTest::quitBelowRecordLeavesFileAsItWas_data()
{
    settingsFile_data();
}

void RecordTest::quitBelowRecordLeavesFileAsItWas()
{
    QFETCH(SettingsFileCase, file);

    QVERIFY(writeSettingsFileCase(file, settingsFilePath()));
    const QStringList entries = folderEntries();
    RealStoreRig rig;
    rig.load();
    rig.setBankAndStake(file.score / 2, 1);
    rig.machine.leave();

    QVERIFY(rig.cabinet.ended);
    QVERIFY(std::none_of(rig.log.begin(), rig.log.end(),
                         [](const std::string& act) { return act.starts_with("name dialog"); }));
    compareWithCase(settingsFilePath(), file);
    QCOMPARE(folderEntries(), entries);
}

void RecordTest::quitAboveRecordSetsDamagedFileAside_data()
{
    // Each file on a file system that renames without replacing, and on one that cannot (the
    // copy is then a second name for the file, and the first name goes).
    QTest::addColumn<SettingsFileCase>("file");
    QTest::addColumn<QByteArray>("fault");
    for (const SettingsFileCase& file : settingsFileCases()) {
        QTest::newRow(file.name.constData()) << file << QByteArray();
        QTest::newRow((file.name + " without no-replace rename").constData()) << file << QByteArray("no-noreplace");
    }
}

void RecordTest::quitAboveRecordSetsDamagedFileAside()
{
    QFETCH(SettingsFileCase, file);
    QFETCH(QByteArray, fault);

    const QString path = settingsFilePath();
    QVERIFY(writeSettingsFileCase(file, path));
    struct stat original = {};
    QCOMPARE(::lstat(QFile::encodeName(path).constData(), &original), 0);
    const QStringList before = folderEntries();
    const RecordWriterRun quit = runRecordWriter(std::max(file.score, 0.0) + 1, fault);
    QCOMPARE(quit.status, 0);
    QVERIFY(quit.said.contains("| Bravo ! - Meilleur score ! |"));

    // A damaged file is the first free copy's, the same file renamed: not a byte of it lost,
    // nothing written where a link leads. A sound one is written over, and no copy is made.
    const QString copy = path + (file.copyLink.isEmpty() ? ".damaged" : ".damaged.2");
    QStringList expected = before;
    if (file.damaged)
        expected << QFileInfo(copy).fileName();
    expected.sort();
    QCOMPARE(folderEntries(), expected);
    if (file.damaged) {
        struct stat kept = {};
        QCOMPARE(::lstat(QFile::encodeName(copy).constData(), &kept), 0);
        QCOMPARE(kept.st_ino, original.st_ino);
        compareWithCase(copy, file);
    }
    if (!file.copyLink.isEmpty())
        QCOMPARE(QFileInfo(path + ".damaged").symLinkTarget(),
                 QFileInfo(QFileInfo(path).dir().filePath(QString::fromLatin1(file.copyLink))).absoluteFilePath());
    const QDir configuration(config_->path());
    QVERIFY(!configuration.exists("outside-copy"));
    if (!file.fileLink.isEmpty() && file.damaged)
        compareWithCase(configuration.filePath("linked/Orvane.conf"), file);

    QtSettingsStore nextStart;
    BestScoreRecord read;
    read.load(nextStart);
    QCOMPARE(read.bestScore, std::max(file.score, 0.0) + 1);
    QCOMPARE(read.bestName, std::string("Bob"));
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

void RecordTest::soundFileKeepsItsOtherLines_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");

    QTest::newRow("record alone") << QByteArray("[Settings]\nHautScore=5\nNomScore=Ancien\n")
                                  << QByteArray("[Settings]\nHautScore=150\nNomScore=\"Bob, Alice\"\n");
    QTest::newRow("other sections and keys")
        << QByteArray("[General]\nvolume=3\n\n[Settings]\nNomScore=Ancien\nTheme=sombre\nHautScore=5\n\n[Zz]\nx=1\n")
        << QByteArray("[General]\nvolume=3\n\n[Settings]\nNomScore=\"Bob, Alice\"\nTheme=sombre\nHautScore=150\n\n[Zz]\nx=1\n");
    QTest::newRow("one key missing")
        << QByteArray("[Settings]\nTheme=sombre\nHautScore = 5\n\n[Zz]\nx=1")
        << QByteArray("[Settings]\nTheme=sombre\nHautScore=150\nNomScore=\"Bob, Alice\"\n\n[Zz]\nx=1");
    QTest::newRow("no section, no last line end")
        << QByteArray("[General]\nvolume=3")
        << QByteArray("[General]\nvolume=3\n\n[Settings]\nHautScore=150\nNomScore=\"Bob, Alice\"\n");
    QTest::newRow("Windows line ends, section twice")
        << QByteArray("[Settings]\r\nTheme=sombre\r\n[Zz]\r\nx=1\r\n[Settings]\r\nNomScore=Ancien\r\n")
        << QByteArray("[Settings]\r\nTheme=sombre\r\nHautScore=150\n[Zz]\r\nx=1\r\n[Settings]\r\nNomScore=\"Bob, Alice\"\r\n");
    QTest::newRow("empty file") << QByteArray("")
                                << QByteArray("[Settings]\nHautScore=150\nNomScore=\"Bob, Alice\"\n");
}

// A new record in a file that reads whole changes the record's lines and no other.
void RecordTest::soundFileKeepsItsOtherLines()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);

    writeSettingsFile(before);
    BestScoreRecord record;
    record.bestScore = 150;
    record.bestName = "Bob, Alice";
    QtSettingsStore store;
    QVERIFY(record.save(store));
    QCOMPARE(fileBytes(settingsFilePath()), after);
    QCOMPARE(folderEntries(), QStringList{"Orvane.conf"});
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
        (void)record.save(store);
        QFAIL("the failed write went unnoticed");
    } catch (const SettingsWriteError& error) {
        QCOMPARE(QString::fromStdString(error.what()), settingsFilePath());
    }
    QCOMPARE(folderEntries(), QStringList{"Orvane.conf"});
    QCOMPARE(QFileInfo(settingsFilePath()).isDir(), !pipe);
}

void RecordTest::failedWriteKeepsOldRecord_data()
{
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<bool>("fails");
    QTest::newRow("none") << QByteArray() << false;
    for (const char* fault : {"no-space", "quota", "sync", "close", "rename"})
        QTest::newRow(fault) << QByteArray(fault) << true;
}

// A quit above the record, in a program of its own whose writes to the settings folder fail at one
// step (see fault_shim.cpp): the old file stays whole, the failure is said, and never "Bravo".
void RecordTest::failedWriteKeepsOldRecord()
{
    QFETCH(QByteArray, fault);
    QFETCH(bool, fails);

    const QByteArray old = "[Settings]\nHautScore=50\nNomScore=Ancien\n";
    writeSettingsFile(old);
    const RecordWriterRun quit = runRecordWriter(100, fault);

    QCOMPARE(fileBytes(settingsFilePath()), fails ? old : QByteArray("[Settings]\nHautScore=100\nNomScore=Bob\n"));
    QCOMPARE(folderEntries(), QStringList{"Orvane.conf"});
    QCOMPARE(quit.said.contains("Le meilleur score n'a pas pu être enregistré dans le fichier de réglages"), fails);
    QCOMPARE(quit.said.contains("Bravo ! - Meilleur score !"), !fails);
    QCOMPARE(quit.status, fails ? 1 : 0);
}

// A quit with the bank given, the name dialog answering "Bob", in a program of its own whose writes
// to the settings folder fail as the fault says (see fault_shim.cpp; none when empty).
RecordTest::RecordWriterRun RecordTest::runRecordWriter(double bank, const QByteArray& fault) const
{
    QProcess quit;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LD_PRELOAD", ORVANE_FAULT_SHIM);
    environment.insert("ORVANE_FAULT", QString::fromLatin1(fault));
    environment.insert("ORVANE_FAULT_FOLDER", QFileInfo(settingsFilePath()).path());
    // The sanitizer build's runtime wants to be the first library loaded.
    environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":verify_asan_link_order=0");
    quit.setProcessEnvironment(environment);
    quit.start(QCoreApplication::applicationDirPath() + "/record_writer", {QString::number(bank, 'g', 17), "Bob"});
    if (!quit.waitForFinished(60000) || quit.exitStatus() != QProcess::NormalExit)
        return {-1, QString::fromUtf8(quit.readAllStandardError())};
    return {quit.exitCode(), QString::fromUtf8(quit.readAllStandardOutput())};
}

void RecordTest::secondCopyNeverLowersRecord_data()
{
    QTest::addColumn<double>("secondBank");
    QTest::addColumn<bool>("kept");
    QTest::newRow("lower") << 99.0 << false;
    QTest::newRow("equal") << 100.0 << false;
    QTest::newRow("higher") << 101.0 << true;
}

// Two copies of the game on one file, both started on a record of 10: the first quits with 100,
// then the second with its own bank. The second keeps its record only if it is higher; else it
// leaves as a quit that sets no record does, without "Bravo ! - Meilleur score !".
void RecordTest::secondCopyNeverLowersRecord()
{
    QFETCH(double, secondBank);
    QFETCH(bool, kept);

    writeSettingsFile("[Settings]\nHautScore=10\nNomScore=Ancien\n");
    RealStoreRig first;
    RealStoreRig second;
    first.load();
    second.load();
    first.cabinet.typedName = "Alice";
    first.setBankAndStake(100, 1);
    first.machine.leave();
    second.cabinet.typedName = "Bob";
    second.setBankAndStake(secondBank, 1);
    second.machine.leave();

    const std::string bank = std::to_string(static_cast<int>(secondBank));
    QCOMPARE(second.log, (ActLog{"play jackpot.wav wait", "name dialog " + bank, "play tada.wav wait",
                                 "message Bravo ! - Vous quittez avec " + bank + " Euros. | "
                                     + (kept ? "Bravo ! - Meilleur score !" : "Game Over") + " | information",
                                 "end"}));
    QtSettingsStore nextStart;
    BestScoreRecord read;
    read.load(nextStart);
    QCOMPARE(read.bestScore, kept ? secondBank : 100.0);
    QCOMPARE(read.bestName, std::string(kept ? "Bob" : "Alice"));
}

void RecordTest::relativeConfigurationFolderIsIgnored_data()
{
    QTest::addColumn<QByteArray>("configured");
    QTest::newRow("relative") << QByteArray("config");
    QTest::newRow("dot") << QByteArray("./config");
    QTest::newRow("parent") << QByteArray("../config");
    QTest::newRow("empty") << QByteArray("");
}

// The XDG base directory rules: a configuration folder given by a relative path is ignored, and
// the record is kept under ~/.config, never under the folder the game was started from.
void RecordTest::relativeConfigurationFolderIsIgnored()
{
    QFETCH(QByteArray, configured);

    QTemporaryDir home;
    QTemporaryDir startedFrom;
    const QByteArray previousHome = qgetenv("HOME");
    const QString previousFolder = QDir::currentPath();
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", configured);
    QVERIFY(QDir::setCurrent(startedFrom.path()));
    const QString fileName = QtSettingsStore().fileName();
    BestScoreRecord record;
    record.bestScore = 10;
    record.bestName = "Alice";
    QtSettingsStore store;
    const bool kept = record.save(store);
    QDir::setCurrent(previousFolder);
    qputenv("HOME", previousHome);

    QVERIFY(kept);
    QCOMPARE(fileName, home.path() + "/.config/Orvane/Orvane.conf");
    QVERIFY(QFile::exists(fileName));
    QCOMPARE(QDir(startedFrom.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

QTEST_GUILESS_MAIN(RecordTest)
#include "test_record.moc"
