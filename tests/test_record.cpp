#include "services/BestScoreRecord.h"
#include "services/NumberForms.h"
#include "services/SafeFileReplacement.h"
#include "services/SettingsFileStore.h"
#include "support/MachineRig.h"
#include "support/SettingsFileRows.h"
#include "support/StoredScoreText.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QSysInfo>
#include <QtEndian>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

// A file descriptor of the test's own, closed at the end of the test.
struct OpenDescriptor
{
    int descriptor = -1;
    ~OpenDescriptor()
    {
        if (descriptor >= 0)
            ::close(descriptor);
    }
};

} // namespace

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
    void faultedSaveLeavesOneWholeRecord_data();
    void faultedSaveLeavesOneWholeRecord();
    void fileKeepsItsSharing_data();
    void fileKeepsItsSharing();
    void fileOfAnotherGroupIsWrittenInPlace();
    void inPlaceSaveLeavesOneWholeRecord_data();
    void inPlaceSaveLeavesOneWholeRecord();
    void sharedFileOfAnotherPlayer_data();
    void sharedFileOfAnotherPlayer();
    void lockFileSharesAsTheRecord();
    void linkChangedDuringTheWaitIsFollowedAgain();
    void fileNamedLikeALeftoverIsKept();
    void saveTouchesNothingElseInTheFolder_data();
    void saveTouchesNothingElseInTheFolder();
    void lockFileStates_data();
    void lockFileStates();
    void oneSaveAtATime_data();
    void oneSaveAtATime();
    void secondCopyNeverLowersRecord_data();
    void secondCopyNeverLowersRecord();
    void relativeConfigurationFolderIsIgnored_data();
    void relativeConfigurationFolderIsIgnored();

private:
    using RealStoreRig = BasicMachineRig<ScriptedRandom, SettingsFileStore>;

    QString settingsFilePath() const { return SettingsFileStore().fileName(); }
    void writeSettingsFile(const QByteArray& bytes) const { writeFile(settingsFilePath(), bytes); }
    void writeFile(const QString& path, const QByteArray& bytes) const;
    QByteArray fileBytes(const QString& path) const;
    void compareWithCase(const QString& path, const SettingsFileCase& file) const;
    QStringList folderEntries() const;
    QStringList describedEntries(const QString& folder) const;
    struct RecordWriterRun
    {
        int status; // -1 when it was killed, -2 when it did not end within the bound
        QString said;
    };
    RecordWriterRun runRecordWriter(double bank, const QByteArray& fault, const QByteArray& kill = {},
                                    int bound = 60000, const QStringList& runner = {}, const QByteArray& at = {}) const;
    std::unique_ptr<QProcess> startRecordWriter(double bank, const QByteArray& fault, const QByteArray& kill,
                                                const QStringList& runner, const QByteArray& at) const;

    std::unique_ptr<QTemporaryDir> config_;
};

// The store finds the file where QSettings keeps the user's settings of an application.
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

namespace {

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

QStringList RecordTest::folderEntries() const
{
    return entriesOf(QFileInfo(settingsFilePath()).path());
}

// Each entry of a folder, with what it is: a regular file's bytes, where a link leads, or its kind.
QStringList RecordTest::describedEntries(const QString& folder) const
{
    QStringList described;
    for (const QString& entry : entriesOf(folder)) {
        const QString path = QDir(folder).filePath(entry);
        struct stat status = {};
        if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
            described << entry + ": gone";
        else if (S_ISLNK(status.st_mode))
            described << entry + ": link to " + QFile::symLinkTarget(path);
        else if (S_ISREG(status.st_mode))
            described << entry + ": " + QString::fromUtf8(fileBytes(path));
        else
            described << entry + (S_ISFIFO(status.st_mode) ? ": pipe" : ": other");
    }
    return described;
}

void RecordTest::nothingStored()
{
    SettingsFileStore store;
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
    SettingsFileStore store;
    QVERIFY(written.save(store));

    SettingsFileStore nextStart;
    BestScoreRecord read;
    read.load(nextStart);
    QCOMPARE(read.bestScore, score);
    QCOMPARE(QString::fromStdString(read.bestName), name);
    // The settings library reads the same record.
    const QSettings library(settingsFilePath(), QSettings::IniFormat);
    QCOMPARE(library.value("Settings/HautScore").toString(), QString::fromStdString(plainForm(score)));
    QCOMPARE(library.value("Settings/NomScore").toString(), name);
}

void RecordTest::fileLayout()
{
    BestScoreRecord record;
    record.bestScore = 150;
    record.bestName = "Alice";
    SettingsFileStore store;
    const mode_t mask = ::umask(022);
    const bool kept = record.save(store);
    ::umask(mask);
    QVERIFY(kept);

    // A first record file is made as any new file, past the user's file mode mask.
    struct stat made = {};
    QCOMPARE(::stat(QFile::encodeName(settingsFilePath()).constData(), &made), 0);
    QCOMPARE(int(made.st_mode & 07777), 0644);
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
    SettingsFileStore store;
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
    addSettingsFileRows();
}

void RecordTest::quitAboveRecordSetsDamagedFileAside()
{
    QFETCH(SettingsFileCase, file);

    const QString path = settingsFilePath();
    QVERIFY(writeSettingsFileCase(file, path));
    struct stat original = {};
    QCOMPARE(::lstat(QFile::encodeName(path).constData(), &original), 0);
    const QStringList before = folderEntries();
    const RecordWriterRun quit = runRecordWriter(std::max(file.score, 0.0) + 1, {});
    QCOMPARE(quit.status, 0);
    QVERIFY(quit.said.contains("| Bravo ! - Meilleur score ! |"));

    // A damaged file is the first free copy's, the same file under a second name: not a byte of
    // it lost, nothing written where a link leads. A sound one is written over, and no copy is
    // made.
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

    SettingsFileStore nextStart;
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
    SettingsFileStore nextStart;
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
    SettingsFileStore store;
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
    SettingsFileStore store;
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

namespace {

// A file of each kind with the record 50 of "Ancien", and the file that a new record of 100 of
// "Bob" makes of it.
struct OldFile
{
    const char* name;
    QByteArray content;
    bool damaged;
};

const OldFile kOldFiles[] = {
    {"record alone", "[Settings]\nHautScore=50\nNomScore=Ancien\n", false},
    {"comment line", "[Settings]\nHautScore=50\nNomScore=Ancien\n# a note\n", false},
    {"unknown section", "[Affichage]\nTheme=sombre\n; x\n\n[Settings]\nHautScore=50\nNomScore=Ancien\n", false},
    {"damaged file", "[Bad\n[Settings]\nHautScore=50\nNomScore=Ancien\n", true},
};

QByteArray withNewRecord(const OldFile& file)
{
    if (file.damaged)
        return "[Settings]\nHautScore=100\nNomScore=Bob\n";
    return QByteArray(file.content).replace("HautScore=50", "HautScore=100").replace("NomScore=Ancien", "NomScore=Bob");
}

} // namespace

void RecordTest::faultedSaveLeavesOneWholeRecord_data()
{
    QTest::addColumn<QByteArray>("old");
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<QByteArray>("kill");
    QTest::addColumn<int>("status"); // the quit's: 0 for the new record's "Bravo", 1 for the failure said, -1 killed
    QTest::addColumn<bool>("replaced"); // the new record in the file afterwards

    // The steps of a save in their order (see fault_shim.cpp), and whether the old file is still
    // in place before the step has run.
    const struct
    {
        const char* fault;
        bool beforeRename;
        bool killed; // a step of a call of its own, to kill the save at
    } steps[] = {{"create", true, true},       {"mode", true, true},   {"no-space", true, true},
                 {"quota", true, false},       {"corrupt", true, false}, {"sync", true, true},
                 {"close", true, true},        {"link", true, true},   {"rename", true, true},
                 {"folder-open", false, true}, {"folder-sync", false, true}};
    for (const OldFile& file : kOldFiles) {
        const auto row = [&file](const char* what) -> QTestData& {
            return QTest::addRow("%s, %s", file.name, what) << file.content << file.damaged;
        };
        row("no fault") << QByteArray() << QByteArray() << 0 << true;
        row("every call interrupted once") << QByteArray("interrupted") << QByteArray() << 0 << true;
        for (const auto& step : steps) {
            // Only a damaged file gets a second name.
            const bool made = std::strcmp(step.fault, "link") != 0 || file.damaged;
            // Once the new file has taken the old one's place, the record is kept, and said so.
            row(step.fault) << QByteArray(step.fault) << QByteArray() << (made && step.beforeRename ? 1 : 0)
                            << (!made || !step.beforeRename);
            if (!step.killed)
                continue;
            row((std::string("killed before ") + step.fault).c_str())
                << QByteArray(step.fault) << QByteArray("before") << (made ? -1 : 0) << (!made || !step.beforeRename);
            row((std::string("killed after ") + step.fault).c_str())
                << QByteArray(step.fault) << QByteArray("after") << (made ? -1 : 0)
                << (!made || !step.beforeRename || std::strcmp(step.fault, "rename") == 0);
        }
    }
}

// A quit above the record, in a program of its own whose save fails or is killed at one step
// (see fault_shim.cpp), over a sound file, one with a comment, one with a section the game does not
// know and a damaged one. The file's name holds the old file byte for byte or the new record
// whole, never nothing; the failure is said, and never "Bravo"; a damaged file's copy holds it
// whole. Then the next save cleans what a killed one left, and keeps its record.
void RecordTest::faultedSaveLeavesOneWholeRecord()
{
    QFETCH(QByteArray, old);
    QFETCH(bool, damaged);
    QFETCH(QByteArray, fault);
    QFETCH(QByteArray, kill);
    QFETCH(int, status);
    QFETCH(bool, replaced);

    writeSettingsFile(old);
    const RecordWriterRun quit = runRecordWriter(100, fault, kill);

    QCOMPARE(quit.status, status);
    QCOMPARE(quit.said.contains("Le meilleur score n'a pas pu être enregistré dans le fichier de réglages"), status == 1);
    QCOMPARE(quit.said.contains("Bravo ! - Meilleur score !"), status == 0);
    const OldFile* file = std::find_if(std::begin(kOldFiles), std::end(kOldFiles),
                                       [&old](const OldFile& each) { return each.content == old; });
    QCOMPARE(fileBytes(settingsFilePath()), replaced ? withNewRecord(*file) : old);
    for (const QString& entry : folderEntries()) {
        if (entry.startsWith("Orvane.conf.damaged"))
            QCOMPARE(fileBytes(QFileInfo(settingsFilePath()).dir().filePath(entry)), old);
        else if (entry != "Orvane.conf")
            QVERIFY2(status == -1 && QRegularExpression("Orvane\\.conf(\\.lock|\\.orvane-new~[0-9a-f]{8})").match(entry).hasMatch(),
                     qPrintable(entry));
    }
    // A damaged file replaced has its copy; a sound one never gets any.
    if (damaged && replaced)
        QVERIFY(folderEntries().contains("Orvane.conf.damaged"));
    if (!damaged)
        QVERIFY(!folderEntries().contains("Orvane.conf.damaged"));

    BestScoreRecord next;
    next.bestScore = 200;
    next.bestName = "Carole";
    SettingsFileStore store;
    QVERIFY(next.save(store));
    for (const QString& entry : folderEntries())
        QVERIFY2(entry == "Orvane.conf" || entry.startsWith("Orvane.conf.damaged"), qPrintable(entry));
    QCOMPARE(store.read("Settings", {"HautScore", "NomScore"}), (std::vector<std::string>{"200", "Carole"}));
}

void RecordTest::fileKeepsItsSharing_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("sharing"); // "", "group": a group of the writer's, "access list"
    for (const OldFile& file : kOldFiles) {
        QTest::addRow("%s, 0664", file.name) << file.content << 0664 << QByteArray();
        QTest::addRow("%s, 0600", file.name) << file.content << 0600 << QByteArray();
        QTest::addRow("%s, 0000, read by root alone", file.name) << file.content << 0 << QByteArray();
        QTest::addRow("%s, 0660, a group of the writer's", file.name) << file.content << 0660 << QByteArray("group");
        QTest::addRow("%s, 0600, an access list", file.name) << file.content << 0600 << QByteArray("access list");
        QTest::addRow("%s, 0644, none, the folder's default list granting more", file.name)
            << file.content << 0644 << QByteArray("default access list");
    }
}

namespace {

// A file's POSIX access control list as the kernel keeps it ("" when it has none).
QByteArray accessListOf(const QString& path)
{
    char list[1024];
    const ssize_t size = ::getxattr(QFile::encodeName(path).constData(), "system.posix_acl_access", list, sizeof list);
    return size > 0 ? QByteArray(list, size) : QByteArray();
}

// The list `setfacl -m u:nobody:r,g:4242:rw` gives a file of mode 0600, in the kernel's form: the
// owner reads and writes, nobody reads, group 4242 reads and writes, the owning group and the
// others nothing, the mask reads and writes.
QByteArray accessListGrantingOthers()
{
    const struct
    {
        quint16 tag;
        quint16 permissions;
        quint32 id;
    } entries[] = {{0x01, 6, ~0u}, {0x02, 4, 65534}, {0x04, 0, ~0u}, {0x08, 6, 4242}, {0x10, 6, ~0u}, {0x20, 0, ~0u}};
    QByteArray list(4, '\0');
    qToLittleEndian<quint32>(2, list.data()); // the format's version
    for (const auto& entry : entries) {
        char bytes[8];
        qToLittleEndian(entry.tag, bytes);
        qToLittleEndian(entry.permissions, bytes + 2);
        qToLittleEndian(entry.id, bytes + 4);
        list.append(bytes, sizeof bytes);
    }
    return list;
}

// Who may read and write a file: its mode, owner, group and access list.
QString sharingOf(const QString& path)
{
    struct stat status = {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return QStringLiteral("(no file)");
    return QStringLiteral("%1 %2:%3 %4").arg(status.st_mode & 07777, 4, 8, QLatin1Char('0')).arg(status.st_uid)
        .arg(status.st_gid).arg(QString::fromLatin1(accessListOf(path).toHex()));
}

} // namespace

// A new record keeps who may read and write the file: its mode past the user's file mode mask, its
// group, its access control list, as root too. A file shared with a group, or with one more
// player, stays so; a private one stays private.
void RecordTest::fileKeepsItsSharing()
{
    QFETCH(QByteArray, content);
    QFETCH(int, mode);
    QFETCH(QByteArray, sharing);

    if (mode == 0 && ::geteuid() != 0)
        QSKIP("a file of mode 0000 is read by root alone");
    writeSettingsFile(content);
    const QByteArray path = QFile::encodeName(settingsFilePath());
    QCOMPARE(::chmod(path.constData(), mode_t(mode)), 0);
    if (sharing == "group") {
        // As root, any group; else one the writer is in besides its own.
        gid_t group = 4242;
        if (::geteuid() != 0) {
            std::vector<gid_t> groups(std::size_t(std::max(::getgroups(0, nullptr), 0)));
            groups.resize(std::size_t(std::max(::getgroups(int(groups.size()), groups.data()), 0)));
            const auto other =
                std::find_if(groups.begin(), groups.end(), [](gid_t each) { return each != ::getegid(); });
            if (other == groups.end())
                QSKIP("the user running the tests is in no group besides its own");
            group = *other;
        }
        QCOMPARE(::chown(path.constData(), uid_t(-1), group), 0);
    } else if (sharing == "access list") {
        const QByteArray list = accessListGrantingOthers();
        if (::setxattr(path.constData(), "system.posix_acl_access", list.constData(), std::size_t(list.size()), 0) != 0)
            QSKIP("the test folder's file system keeps no access control lists");
        QVERIFY(!accessListOf(settingsFilePath()).isEmpty());
    } else if (sharing == "default access list") {
        // Given to every new file of the folder, which the old file was not.
        const QByteArray list = accessListGrantingOthers();
        const QByteArray folder = QFile::encodeName(QFileInfo(settingsFilePath()).path());
        if (::setxattr(folder.constData(), "system.posix_acl_default", list.constData(), std::size_t(list.size()), 0) != 0)
            QSKIP("the test folder's file system keeps no access control lists");
    }
    const QString before = sharingOf(settingsFilePath());
    const mode_t mask = ::umask(022);
    BestScoreRecord record;
    record.bestScore = 100;
    record.bestName = "Bob";
    SettingsFileStore store;
    const bool kept = record.save(store);
    ::umask(mask);

    QVERIFY(kept);
    QCOMPARE(store.read("Settings", {"HautScore"}), std::vector<std::string>{"100"});
    QCOMPARE(sharingOf(settingsFilePath()), before);
}

// A sound file of a group the writer is not in, which a new file could not be given, is written
// over where it is, under the lock: its owner, group and mode stay, and the other players of its
// group still read the record. Needs root, to run the quit as user nobody on a file of group 4242.
void RecordTest::fileOfAnotherGroupIsWrittenInPlace()
{
    const QString setpriv = QStandardPaths::findExecutable("setpriv");
    if (::geteuid() != 0 || setpriv.isEmpty())
        QSKIP("needs root and setpriv, to save as a user outside the file's group");
    const QByteArray old = "[Settings]\nHautScore=50\nNomScore=Ancien\n# a note\n";
    writeSettingsFile(old);
    const QByteArray path = QFile::encodeName(settingsFilePath());
    constexpr uid_t kPlayer = 65534; // nobody
    constexpr gid_t kSharedGroup = 4242;
    QCOMPARE(::chmod(QFile::encodeName(config_->path()).constData(), 0755), 0);
    QCOMPARE(::chown(QFile::encodeName(QFileInfo(settingsFilePath()).path()).constData(), kPlayer, kPlayer), 0);
    QCOMPARE(::chown(path.constData(), kPlayer, kSharedGroup), 0);
    QCOMPARE(::chmod(path.constData(), 0660), 0);
    struct stat before = {};
    QCOMPARE(::stat(path.constData(), &before), 0);
    const QStringList asPlayer{setpriv, "--reuid=65534", "--regid=65534", "--clear-groups"};
    const QStringList reaches{"test", "-x", QCoreApplication::applicationDirPath() + "/record_writer", "-a", "-w",
                              QFileInfo(settingsFilePath()).path()};
    if (QProcess::execute(asPlayer.front(), asPlayer.mid(1) + reaches) != 0)
        QSKIP("user nobody cannot reach the record writer or the settings folder");

    const RecordWriterRun quit = runRecordWriter(100, {}, {}, 60000, asPlayer);

    QCOMPARE(quit.status, 0);
    QCOMPARE(fileBytes(settingsFilePath()), QByteArray(old).replace("50", "100").replace("Ancien", "Bob"));
    struct stat after = {};
    QCOMPARE(::stat(path.constData(), &after), 0);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_uid, kPlayer);
    QCOMPARE(after.st_gid, kSharedGroup);
    QCOMPARE(int(after.st_mode & 07777), 0660);
    QCOMPARE(folderEntries(), QStringList{"Orvane.conf"});
}

void RecordTest::inPlaceSaveLeavesOneWholeRecord_data()
{
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<QByteArray>("at"); // the calls of the step faulted, counted over the save
    QTest::addColumn<QByteArray>("kill");
    QTest::addColumn<int>("status"); // the quit's: 0 for "Bravo", 1 for the failure said, -1 killed
    QTest::addColumn<bool>("replaced"); // the next game reads the new record
    QTest::addColumn<bool>("backupNamed"); // the failure says where the old record is

    // The steps of a save in place in their order (see fault_shim.cpp): the backup's (its
    // creation, mode, write, flush, closing, its rename to its name, the folder's flush), then
    // the file's (write, cut, flush, closing), then the backup's removal and the folder's flush.
    const struct
    {
        const char* what;
        const char* fault;
        const char* at;
        bool killed; // a step of a call of its own, to kill the save at
        int status;
        bool replacedOnceRun; // the next game reads the new record when the step has run
    } steps[] = {
        {"backup created", "create", "1", true, 1, false},
        {"backup's mode", "mode", "1", true, 1, false},
        {"backup written, disk full", "no-space", "1", true, 1, false},
        {"backup written, disk corrupting it", "corrupt", "1", false, 1, false},
        {"backup flushed", "sync", "1", true, 1, false},
        {"backup closed", "close", "1", true, 1, false},
        {"backup named", "rename", "1", true, 1, false},
        {"backup's name flushed", "folder-sync", "1", true, 1, false},
        {"file written, disk full, no reservation", "no-space", "2", true, 1, false},
        {"file written, disk corrupting it", "corrupt", "2", false, 1, false},
        {"file cut", "cut", "1", true, 1, false},
        {"file flushed", "sync", "2", true, 1, false},
        {"file closed", "close", "2", true, 1, false},
        {"backup removed", "remove", "1", true, 1, true},
        {"backup's removal flushed", "folder-sync", "2", true, 0, true},
    };
    QTest::newRow("no fault") << QByteArray() << QByteArray() << QByteArray() << 0 << true << false;
    QTest::newRow("every call interrupted once")
        << QByteArray("interrupted") << QByteArray() << QByteArray() << 0 << true << false;
    for (const auto& step : steps) {
        const bool removal = std::strcmp(step.fault, "remove") == 0;
        QTest::addRow("%s: failed", step.what) << QByteArray(step.fault) << QByteArray(step.at) << QByteArray()
                                               << step.status << (step.status == 0) << removal;
        if (!step.killed)
            continue;
        QTest::addRow("%s: killed before", step.what) << QByteArray(step.fault) << QByteArray(step.at)
                                                      << QByteArray("before") << -1 << (step.status == 0) << false;
        QTest::addRow("%s: killed after", step.what) << QByteArray(step.fault) << QByteArray(step.at)
                                                     << QByteArray("after") << -1 << step.replacedOnceRun << false;
    }
    // The old bytes cannot be put back either: they stay in the backup, and the failure says where.
    QTest::newRow("file and its putting back written, disk full")
        << QByteArray("no-space") << QByteArray("2,3") << QByteArray() << 1 << false << true;
    QTest::newRow("file and its putting back cut") << QByteArray("cut") << QByteArray("1,2") << QByteArray() << 1
                                                   << false << true;
    QTest::newRow("file and its putting back flushed")
        << QByteArray("sync") << QByteArray("2,3") << QByteArray() << 1 << false << true;
}

// A quit above the record saves over a file of two names (a hard link in another folder) in
// place, in a program of its own whose save fails or is killed at one step: the next game reads
// the old record or the new one, whole, and the new one if and only if the quit said "Bravo" (or
// was killed past the point of no return); the failure is said whenever the old one stays, and
// names the backup when the old record is there alone. The next save puts the old record back
// first, and both names keep showing one file.
void RecordTest::inPlaceSaveLeavesOneWholeRecord()
{
    QFETCH(QByteArray, fault);
    QFETCH(QByteArray, at);
    QFETCH(QByteArray, kill);
    QFETCH(int, status);
    QFETCH(bool, replaced);
    QFETCH(bool, backupNamed);

    const QByteArray old = "[Settings]\nHautScore=50\nNomScore=Ancien\n# a note\n";
    writeSettingsFile(old);
    const QString secondName = config_->filePath("elsewhere/Orvane.conf");
    QVERIFY(QDir().mkpath(QFileInfo(secondName).path()));
    QCOMPARE(::link(QFile::encodeName(settingsFilePath()).constData(), QFile::encodeName(secondName).constData()), 0);

    const RecordWriterRun quit = runRecordWriter(100, fault, kill, 60000, {}, at);

    QCOMPARE(quit.status, status);
    QCOMPARE(quit.said.contains("Le meilleur score n'a pas pu être enregistré dans le fichier de réglages"), status == 1);
    QCOMPARE(quit.said.contains("Bravo ! - Meilleur score !"), status == 0);
    QCOMPARE(quit.said.contains(SafeFileReplacement::backupOf(settingsFilePath())), backupNamed);
    QCOMPARE(SettingsFileStore().read("Settings", {"HautScore", "NomScore"}),
             replaced ? (std::vector<std::string>{"100", "Bob"}) : (std::vector<std::string>{"50", "Ancien"}));
    if (status != -1)
        QCOMPARE(fileBytes(secondName), fileBytes(settingsFilePath()));

    BestScoreRecord next;
    next.bestScore = 200;
    next.bestName = "Carole";
    SettingsFileStore store;
    QVERIFY(next.save(store));
    QCOMPARE(folderEntries(), QStringList{"Orvane.conf"});
    const QByteArray saved = QByteArray(old).replace("50", "200").replace("Ancien", "Carole");
    QCOMPARE(fileBytes(settingsFilePath()), saved);
    QCOMPARE(fileBytes(secondName), saved);
}

void RecordTest::sharedFileOfAnotherPlayer_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("lock"); // what another player's killed save left: "", "lock file"
    QTest::newRow("sound file") << QByteArray("[Settings]\nHautScore=50\nNomScore=Ancien\n") << QByteArray();
    QTest::newRow("damaged file") << QByteArray("[Bad\n[Settings]\nHautScore=50\nNomScore=Ancien\n") << QByteArray();
    QTest::newRow("sound file, the other player's lock file left")
        << QByteArray("[Settings]\nHautScore=50\nNomScore=Ancien\n") << QByteArray("lock file");
}

// Two players of one group share the record: a file 0660 of the other player's and of the group,
// in a folder of the group without the set-group-id bit. A quit of the player's keeps the record
// and the group: a sound file written in place keeps its owner too, a damaged one is replaced by
// a file of the player's and of the group; a lock file the other player's killed save left (its
// own, mode 0644) is no obstacle. Needs root, to save as user nobody in group 4242.
void RecordTest::sharedFileOfAnotherPlayer()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, lock);

    const QString setpriv = QStandardPaths::findExecutable("setpriv");
    if (::geteuid() != 0 || setpriv.isEmpty())
        QSKIP("needs root and setpriv, to save as a second player of a shared group");
    constexpr uid_t kPlayer = 65534;      // nobody
    constexpr uid_t kOtherPlayer = 4243;  // a user of the test's own, who owns nothing else
    constexpr gid_t kSharedGroup = 4242;
    writeSettingsFile(content);
    const QByteArray folder = QFile::encodeName(QFileInfo(settingsFilePath()).path());
    const QByteArray path = QFile::encodeName(settingsFilePath());
    QCOMPARE(::chmod(QFile::encodeName(config_->path()).constData(), 0755), 0);
    QCOMPARE(::chown(folder.constData(), 0, kSharedGroup), 0);
    QCOMPARE(::chmod(folder.constData(), 0770), 0);
    QCOMPARE(::chown(path.constData(), kOtherPlayer, kSharedGroup), 0);
    QCOMPARE(::chmod(path.constData(), 0660), 0);
    const QByteArray lockPath = path + ".lock";
    if (!lock.isEmpty()) {
        writeFile(settingsFilePath() + ".lock", "");
        QCOMPARE(::chown(lockPath.constData(), kOtherPlayer, kOtherPlayer), 0);
        QCOMPARE(::chmod(lockPath.constData(), 0644), 0);
    }
    const QStringList asPlayer{setpriv, "--reuid=65534", "--regid=65534", "--groups=4242"};
    if (QProcess::execute(asPlayer.front(),
                          asPlayer.mid(1) + QStringList{"test", "-x", QCoreApplication::applicationDirPath() + "/record_writer"})
        != 0)
        QSKIP("user nobody cannot reach the record writer");

    const RecordWriterRun quit = runRecordWriter(100, {}, {}, 60000, asPlayer);

    QVERIFY2(quit.status == 0, qPrintable(quit.said));
    QCOMPARE(SettingsFileStore().read("Settings", {"HautScore", "NomScore"}), (std::vector<std::string>{"100", "Bob"}));
    struct stat after = {};
    QCOMPARE(::stat(path.constData(), &after), 0);
    const bool damaged = content.startsWith("[Bad");
    QCOMPARE(after.st_uid, damaged ? kPlayer : kOtherPlayer);
    QCOMPARE(after.st_gid, kSharedGroup);
    QCOMPARE(int(after.st_mode & 07777), 0660);
}

// A lock file a save makes has the record's own group and mode, not the one the user's file mode
// mask gives: a save killed while it holds it leaves a file that every player who may write the
// record may open.
void RecordTest::lockFileSharesAsTheRecord()
{
    writeSettingsFile("[Settings]\nHautScore=50\nNomScore=Ancien\n");
    const QByteArray path = QFile::encodeName(settingsFilePath());
    QCOMPARE(::chmod(path.constData(), 0660), 0);
    struct stat record = {};
    QCOMPARE(::stat(path.constData(), &record), 0);
    const mode_t mask = ::umask(022);
    const RecordWriterRun quit = runRecordWriter(100, "sync", "before");
    ::umask(mask);
    QCOMPARE(quit.status, -1);

    struct stat lock = {};
    QCOMPARE(::stat((path + ".lock").constData(), &lock), 0);
    QCOMPARE(int(lock.st_mode & 07777), 0660);
    QCOMPARE(lock.st_gid, record.st_gid);
}

// The file's name is a link, which another player changes while this quit waits for a copy
// holding the lock beside the name: once it holds that lock, the quit follows the link again and
// takes the lock of the file the link now leads to, which another copy holds too; it writes that
// file only once it holds its lock, within the same patience, and never the one the link led to.
void RecordTest::linkChangedDuringTheWaitIsFollowedAgain()
{
    const QByteArray old = "[Settings]\nHautScore=50\nNomScore=Ancien\n";
    writeFile(config_->filePath("shared/first.conf"), old);
    writeFile(config_->filePath("shared/second.conf"), old);
    QVERIFY(QDir().mkpath(QFileInfo(settingsFilePath()).path()));
    const QByteArray link = QFile::encodeName(settingsFilePath());
    QCOMPARE(::symlink("../shared/first.conf", link.constData()), 0);
    const auto held = [](const QString& lockName) {
        const int descriptor = ::open(QFile::encodeName(lockName).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        return descriptor >= 0 && ::flock(descriptor, LOCK_EX | LOCK_NB) == 0 ? descriptor : -1;
    };
    OpenDescriptor besideName{held(settingsFilePath() + ".lock")};
    OpenDescriptor second{held(config_->filePath("shared/second.conf.lock"))};
    QVERIFY(besideName.descriptor >= 0 && second.descriptor >= 0);

    const std::unique_ptr<QProcess> quit = startRecordWriter(100, {}, {}, {}, {});
    QVERIFY(quit->waitForReadyRead(30000)); // "saving": it waits for the lock beside the name
    QTest::qWait(600);
    QCOMPARE(::unlink(link.constData()), 0);
    QCOMPARE(::symlink("../shared/second.conf", link.constData()), 0);
    ::close(std::exchange(besideName.descriptor, -1));
    QTest::qWait(600);
    QCOMPARE(fileBytes(config_->filePath("shared/second.conf")), old);
    ::close(std::exchange(second.descriptor, -1));

    QVERIFY(quit->waitForFinished(30000));
    QCOMPARE(quit->exitCode(), 0);
    QCOMPARE(fileBytes(config_->filePath("shared/second.conf")), QByteArray("[Settings]\nHautScore=100\nNomScore=Bob\n"));
    QCOMPARE(fileBytes(config_->filePath("shared/first.conf")), old);
}

// A damaged file that the record's name leads to, named as the game names its new files: the
// save keeps it under its own name, where its copy leads, and removes nothing of the player's.
void RecordTest::fileNamedLikeALeftoverIsKept()
{
    const QByteArray damaged = "[Bad\n[Settings]\nHautScore=50\nNomScore=Ancien\n";
    const QString named = settingsFilePath() + ".orvane-new~20261214";
    writeFile(named, damaged);
    QCOMPARE(::symlink("Orvane.conf.orvane-new~20261214", QFile::encodeName(settingsFilePath()).constData()), 0);

    const RecordWriterRun quit = runRecordWriter(100, {});

    QCOMPARE(quit.status, 0);
    QCOMPARE(fileBytes(settingsFilePath()), QByteArray("[Settings]\nHautScore=100\nNomScore=Bob\n"));
    QCOMPARE(fileBytes(named), damaged);
    QCOMPARE(fileBytes(settingsFilePath() + ".damaged"), damaged);
}

void RecordTest::saveTouchesNothingElseInTheFolder_data()
{
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<bool>("linked");
    QTest::newRow("saved") << QByteArray() << false;
    QTest::newRow("failed at the rename") << QByteArray("rename") << false;
    QTest::newRow("saved, the file a link to a dotfiles folder") << QByteArray() << true;
}

// A save removes nothing but what a killed save of the game left, a regular file under the game's
// own name for its new files, once the new record is in place: a player's copies of the file,
// whatever their names, and links and pipes under the game's own names stay as they are, beside
// the file itself and beside where a link in its place leads.
void RecordTest::saveTouchesNothingElseInTheFolder()
{
    QFETCH(QByteArray, fault);
    QFETCH(bool, linked);

    const QByteArray old = "[Settings]\nHautScore=50\nNomScore=Ancien\n";
    const QDir settingsFolder = QFileInfo(settingsFilePath()).dir();
    const QDir folder(linked ? config_->filePath("dotfiles") : settingsFolder.path());
    writeFile(folder.filePath("Orvane.conf"), old);
    QVERIFY(settingsFolder.mkpath("."));
    if (linked)
        QCOMPARE(::symlink("../dotfiles/Orvane.conf", QFile::encodeName(settingsFilePath()).constData()), 0);
    writeFile(folder.filePath("Orvane.conf.20261214"), "a dated copy");
    writeFile(folder.filePath("Orvane.conf.deadbeef"), "a copy under a hexadecimal name");
    writeFile(folder.filePath("Orvane.conf.orvane-new~fedcba98"), "left by a killed save");
    writeFile(folder.filePath("Orvane.conf.orvane-new~0123abc"), "a player's, one digit short");
    writeFile(folder.filePath("Orvane.conf.orvane-new~0123abcde"), "a player's, one digit more");
    QCOMPARE(::symlink("Orvane.conf.20261214",
                       QFile::encodeName(folder.filePath("Orvane.conf.orvane-new~0123abcd")).constData()), 0);
    QCOMPARE(::mkfifo(QFile::encodeName(folder.filePath("Orvane.conf.orvane-new~89abcdef")).constData(), 0600), 0);
    const QStringList aroundBefore = describedEntries(settingsFolder.path());
    QStringList expected = describedEntries(folder.path()).filter(QRegularExpression("^Orvane\\.conf\\."));

    const RecordWriterRun quit = runRecordWriter(100, fault);

    const bool saved = fault.isEmpty();
    QCOMPARE(quit.status, saved ? 0 : 1);
    QCOMPARE(fileBytes(settingsFilePath()), saved ? QByteArray("[Settings]\nHautScore=100\nNomScore=Bob\n") : old);
    if (saved)
        expected.removeAll("Orvane.conf.orvane-new~fedcba98: left by a killed save");
    expected.prepend("Orvane.conf: " + QString::fromUtf8(fileBytes(settingsFilePath())));
    QCOMPARE(describedEntries(folder.path()), expected);
    if (linked)
        QCOMPARE(describedEntries(settingsFolder.path()), aroundBefore);
}

void RecordTest::lockFileStates_data()
{
    QTest::addColumn<QByteArray>("state");
    QTest::addColumn<bool>("kept");
    // Left by copies that died, however they died: never in the way.
    QTest::newRow("none") << QByteArray("none") << true;
    QTest::newRow("left by a save killed") << QByteArray("killed") << true;
    QTest::newRow("empty") << QByteArray("empty") << true;
    QTest::newRow("garbage") << QByteArray("garbage") << true;
    QTest::newRow("a dead program's") << QByteArray("dead pid") << true;
    QTest::newRow("a live program's") << QByteArray("live pid") << true;
    QTest::newRow("with the removal lock of a dead copy") << QByteArray("removal lock") << true;
    // What the game cannot use as a lock: given up at once.
    QTest::newRow("folder") << QByteArray("folder") << false;
    QTest::newRow("link leading nowhere") << QByteArray("dangling link") << false;
    QTest::newRow("link to a file") << QByteArray("link") << false;
    QTest::newRow("named pipe") << QByteArray("pipe") << false;
    // Held by a live copy that is saving: waited for a few seconds, then given up.
    QTest::newRow("held by a copy saving") << QByteArray("held") << false;
    QTest::newRow("held by the settings library") << QByteArray("held by the library") << false;
    // Another copy letting go removes the lock file the quit has just opened, and a third one
    // makes a new one at its name and holds it: the quit holds a lock on a file no other copy
    // will open, and must take the new one.
    QTest::newRow("taken by a third copy as it is locked") << QByteArray("taken") << false;
}

// A quit above the record with the lock file in each state: it ends by itself within the test's
// bound, the record kept or the failure said and the old file whole; what the game cannot use
// stays as it was.
void RecordTest::lockFileStates()
{
    QFETCH(QByteArray, state);
    QFETCH(bool, kept);

    const QByteArray old = "[Settings]\nHautScore=50\nNomScore=Ancien\n";
    writeSettingsFile(old);
    const QString lockName = settingsFilePath() + ".lock";
    const QByteArray lockPath = QFile::encodeName(lockName);
    const QByteArray self = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8();
    QLockFile library(lockName);
    OpenDescriptor held;
    if (state == "killed") {
        QCOMPARE(runRecordWriter(60, "sync", "before").status, -1);
        QVERIFY(QFile::exists(lockName));
        QCOMPARE(fileBytes(settingsFilePath()), old);
    } else if (state == "empty") {
        writeFile(lockName, "");
    } else if (state == "garbage") {
        writeFile(lockName, "\x01\xfe garbage\n\n\n");
    } else if (state == "dead pid") {
        writeFile(lockName, "999999999\n" + self + "\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    } else if (state == "live pid") {
        writeFile(lockName, QByteArray::number(QCoreApplication::applicationPid()) + "\n" + self + "\n"
                                + QSysInfo::machineHostName().toUtf8() + "\n");
    } else if (state == "removal lock") {
        writeFile(lockName, "");
        writeFile(lockName + ".rmlock", "");
    } else if (state == "folder") {
        QVERIFY(QDir().mkpath(lockName));
    } else if (state == "dangling link") {
        QCOMPARE(::symlink("nowhere", lockPath.constData()), 0);
    } else if (state == "link") {
        writeFile(settingsFilePath() + ".elsewhere", "");
        QCOMPARE(::symlink("Orvane.conf.elsewhere", lockPath.constData()), 0);
    } else if (state == "pipe") {
        QCOMPARE(::mkfifo(lockPath.constData(), 0600), 0);
    } else if (state == "held") {
        held.descriptor = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        QCOMPARE(::flock(held.descriptor, LOCK_EX | LOCK_NB), 0);
    } else if (state == "held by the library") {
        QVERIFY(library.tryLock(0));
    }
    struct stat before = {};
    const bool lockWasThere = ::lstat(lockPath.constData(), &before) == 0;

    const RecordWriterRun quit =
        runRecordWriter(100, state == "taken" ? QByteArray("lock-taken") : QByteArray(), {}, 15000);

    QCOMPARE(quit.status, kept ? 0 : 1);
    QCOMPARE(fileBytes(settingsFilePath()), kept ? QByteArray("[Settings]\nHautScore=100\nNomScore=Bob\n") : old);
    struct stat after = {};
    QCOMPARE(::lstat(lockPath.constData(), &after) == 0, !kept && (lockWasThere || state == "taken"));
    if (!kept && lockWasThere)
        QCOMPARE(after.st_ino, before.st_ino);
}

void RecordTest::oneSaveAtATime_data()
{
    QTest::addColumn<bool>("linked");
    QTest::newRow("one settings folder") << false;
    QTest::newRow("two settings folders holding links to one file") << true;
}

// While one copy of the game is inside its save, neither another copy nor the settings library's
// own lock (another release of the game) gets in, even over a lock file a dead copy left; nor a
// copy that reaches the same file by another name, from a settings folder of its own.
void RecordTest::oneSaveAtATime()
{
    QFETCH(bool, linked);

    const QByteArray old = "[Settings]\nHautScore=50\nNomScore=Ancien\n";
    if (linked) {
        writeFile(config_->filePath("shared/Orvane.conf"), old);
        QVERIFY(QDir().mkpath(config_->filePath("Orvane")) && QDir().mkpath(config_->filePath("second/Orvane")));
        QCOMPARE(::symlink("../shared/Orvane.conf", QFile::encodeName(settingsFilePath()).constData()), 0);
        QCOMPARE(::symlink("../../shared/Orvane.conf",
                           QFile::encodeName(config_->filePath("second/Orvane/Orvane.conf")).constData()), 0);
    } else {
        writeSettingsFile(old);
    }
    const QString lockName = settingsFilePath() + ".lock";
    writeFile(lockName, "");
    const QDateTime longAgo = QDateTime::currentDateTimeUtc().addDays(-1);
    QFile lockFile(lockName);
    QVERIFY(lockFile.open(QIODevice::ReadWrite));
    QVERIFY(lockFile.setFileTime(longAgo, QFileDevice::FileModificationTime));
    lockFile.close();

    using Entries = SettingsStore::Entries;
    SettingsFileStore store;
    if (linked)
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_->filePath("second")));
    SettingsFileStore other;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_->path()));
    bool otherGotIn = false;
    bool otherFailed = false;
    bool libraryGotIn = true;
    QVERIFY(store.update("Settings", {"HautScore"}, [&](const std::vector<std::string>&) {
        try {
            otherGotIn = other.update("Settings", {"HautScore"}, [](const std::vector<std::string>&) {
                return std::optional<Entries>(Entries{{"HautScore", "1"}});
            });
        } catch (const SettingsWriteError&) {
            otherFailed = true;
        }
        QLockFile library(lockName);
        library.setStaleLockTime(1);
        libraryGotIn = library.tryLock(100);
        return std::optional<Entries>(Entries{{"HautScore", "60"}});
    }));
    QVERIFY(!otherGotIn);
    QVERIFY(otherFailed);
    QVERIFY(!libraryGotIn);
    QCOMPARE(storedScoreText(store), std::string("60"));
}

std::unique_ptr<QProcess> RecordTest::startRecordWriter(double bank, const QByteArray& fault, const QByteArray& kill,
                                                        const QStringList& runner, const QByteArray& at) const
{
    auto quit = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LD_PRELOAD", ORVANE_FAULT_SHIM);
    environment.insert("ORVANE_FAULT", QString::fromLatin1(fault));
    if (!kill.isEmpty())
        environment.insert("ORVANE_FAULT_KILL", QString::fromLatin1(kill));
    if (!at.isEmpty())
        environment.insert("ORVANE_FAULT_AT", QString::fromLatin1(at));
    environment.insert("ORVANE_FAULT_FOLDER", QFileInfo(settingsFilePath()).path());
    // The sanitizer build's runtime wants to be the first library loaded.
    environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":verify_asan_link_order=0");
    quit->setProcessEnvironment(environment);
    const QStringList command = runner + QStringList{QCoreApplication::applicationDirPath() + "/record_writer",
                                                     QString::number(bank, 'g', 17), "Bob"};
    quit->start(command.front(), command.mid(1));
    return quit;
}

// A quit with the bank given, the name dialog answering "Bob", in a program of its own whose save
// fails or is killed at the step the fault names (see fault_shim.cpp; none when empty), at the
// calls of that step `at` names (the first when empty), waited for `bound` milliseconds at most,
// and run through the `runner` command when one is given (as another user).
RecordTest::RecordWriterRun RecordTest::runRecordWriter(double bank, const QByteArray& fault, const QByteArray& kill,
                                                        int bound, const QStringList& runner, const QByteArray& at) const
{
    const std::unique_ptr<QProcess> quit = startRecordWriter(bank, fault, kill, runner, at);
    if (!quit->waitForFinished(bound)) {
        quit->kill();
        quit->waitForFinished();
        return {-2, QStringLiteral("did not end within %1 ms").arg(bound)};
    }
    if (quit->exitStatus() != QProcess::NormalExit)
        return {-1, QString::fromUtf8(quit->readAllStandardError())};
    return {quit->exitCode(), QString::fromUtf8(quit->readAllStandardOutput())};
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
// leaves as a quit that sets no record does: no jackpot, no name asked for nothing, no "Bravo !
// - Meilleur score !".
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
    const std::string message = "message Bravo ! - Vous quittez avec " + bank + " Euros. | ";
    const ActLog expected = kept ? ActLog{"play jackpot.wav wait", "name dialog " + bank, "play tada.wav wait",
                                          message + "Bravo ! - Meilleur score ! | information", "end"}
                                 : ActLog{"play tada.wav wait", message + "Game Over | information", "end"};
    QCOMPARE(second.log, expected);
    SettingsFileStore nextStart;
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
    const QString fileName = SettingsFileStore().fileName();
    BestScoreRecord record;
    record.bestScore = 10;
    record.bestName = "Alice";
    SettingsFileStore store;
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
