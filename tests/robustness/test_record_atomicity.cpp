#include "services/BestScoreRecord.h"
#include "services/NumberForms.h"
#include "services/SafeFileReplacement.h"
#include "services/SettingsFileStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include <unistd.h>

namespace {

struct Record
{
    double score;
    QString name;
};

// The settings file as the game writes it for a record alone.
QByteArray fileBytes(const Record& record)
{
    return "[" + QByteArray(BestScoreRecord::kSection) + "]\n" + BestScoreRecord::kScoreKey + "="
        + QByteArray::fromStdString(plainForm(record.score)) + "\n" + BestScoreRecord::kNameKey + "="
        + record.name.toUtf8() + "\n";
}

// Names of different lengths, so that a file cut short or mixed from two records shows.
Record roundRecord(int round, int writer)
{
    const QString name = QStringLiteral("Joueur %1 de la manche %2").arg(writer).arg(round);
    return {double(1000 + 10 * round + writer), QString(writer * 7, QLatin1Char('x')) + name};
}

} // namespace

// A quit that saves a new record, through the game's real settings store in a process of its own
// (record_writer): killed at any moment of its write, it leaves the settings file holding one
// record whole, never a part of one; beside a second one, the higher of the two.
class RecordAtomicityTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void killedWriterLeavesOneWholeRecord_data();
    void killedWriterLeavesOneWholeRecord();
    void twoWritersLeaveOneWholeRecord();
    void keptRecordSurvivesCopiesKilled();

private:
    QString settingsFilePath() const { return config_->filePath(QStringLiteral("Orvane/Orvane.conf")); }
    QByteArray settingsBytes() const;
    double storedScore() const;
    void writeSettingsFile(const QByteArray& bytes) const;
    QProcess* startWriter(const Record& record, QObject* parent) const;
    int leftBehind() const;
    qint64 timedWrite(const Record& record) const;

    std::unique_ptr<QTemporaryDir> config_;
};

void RecordAtomicityTest::init()
{
    config_ = std::make_unique<QTemporaryDir>();
    QVERIFY(config_->isValid());
    QVERIFY(QDir(config_->path()).mkpath(QStringLiteral("Orvane")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_->path()));
}

// The bytes the game reads: the backup a save in place left beside the file, while it is there.
QByteArray RecordAtomicityTest::settingsBytes() const
{
    const QString backup = SafeFileReplacement::backupOf(settingsFilePath());
    QFile file(QFile::exists(backup) ? backup : settingsFilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

// The score the settings file holds, read as the game reads it.
double RecordAtomicityTest::storedScore() const
{
    return readNumber(SettingsFileStore().read(BestScoreRecord::kSection, {BestScoreRecord::kScoreKey}).at(0));
}

void RecordAtomicityTest::writeSettingsFile(const QByteArray& bytes) const
{
    QFile file(settingsFilePath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

QProcess* RecordAtomicityTest::startWriter(const Record& record, QObject* parent) const
{
    auto* writer = new QProcess(parent);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config_->path());
    writer->setProcessEnvironment(environment);
    writer->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    writer->start(QCoreApplication::applicationDirPath() + QStringLiteral("/record_writer"),
                  {QString::fromStdString(plainForm(record.score)), record.name});
    return writer;
}

// The time from the writer's "saving" to its "saved"; -1 when the record was not written.
qint64 RecordAtomicityTest::timedWrite(const Record& record) const
{
    QObject owner;
    QProcess* writer = startWriter(record, &owner);
    QByteArray said;
    QElapsedTimer timer;
    while (!said.contains("saved") && writer->waitForReadyRead(30000)) {
        if (!timer.isValid())
            timer.start();
        said += writer->readAllStandardOutput();
    }
    writer->waitForFinished(30000);
    const bool written = said.contains("saved") && writer->state() == QProcess::NotRunning
        && writer->exitStatus() == QProcess::NormalExit && writer->exitCode() == 0;
    return written ? timer.nsecsElapsed() / 1000 : -1;
}

// What killed writers left beside the settings file: their lock file, their new file not yet
// renamed. The next writer's save goes on at once all the same, and removes the new file.
int RecordAtomicityTest::leftBehind() const
{
    return int(QDir(QFileInfo(settingsFilePath()).path()).entryList(QDir::Files | QDir::Hidden).size()) - 1;
}

void RecordAtomicityTest::killedWriterLeavesOneWholeRecord_data()
{
    QTest::addColumn<bool>("secondName");
    QTest::newRow("replaced beside") << false;
    QTest::newRow("written in place, the file having a second name") << true;
}

void RecordAtomicityTest::killedWriterLeavesOneWholeRecord()
{
    QFETCH(bool, secondName);

    constexpr int kKills = 200;
    const Record first{500, QStringLiteral("Ancien")};
    writeSettingsFile(fileBytes(first));
    if (secondName) {
        QVERIFY(QDir(config_->path()).mkpath(QStringLiteral("elsewhere")));
        QCOMPARE(::link(QFile::encodeName(settingsFilePath()).constData(),
                        QFile::encodeName(config_->filePath(QStringLiteral("elsewhere/Orvane.conf"))).constData()),
                 0);
    }

    // How long a write takes here, the median of a few, and at least a millisecond: the kills fall
    // anywhere within it, and a little past it.
    std::vector<qint64> writes;
    Record old = first;
    for (int writer = 1; writer <= 5; ++writer) {
        old = roundRecord(0, writer);
        writes.push_back(timedWrite(old));
        QVERIFY(writes.back() >= 0);
        QCOMPARE(settingsBytes(), fileBytes(old));
    }
    std::nth_element(writes.begin(), writes.begin() + 2, writes.end());
    const qint64 writeMicroseconds = std::max<qint64>(writes[2], 1000);

    std::mt19937 moments(kKills);
    std::uniform_int_distribution<qint64> delay(0, writeMicroseconds * 5 / 4);
    int keptOld = 0, keptNew = 0, filesLeft = 0;
    for (int round = 1; round <= kKills; ++round) {
        const Record next = roundRecord(round, round % 3);
        QObject roundOwner;
        QProcess* writer = startWriter(next, &roundOwner);
        QVERIFY(writer->waitForReadyRead(30000)); // "saving"
        QThread::usleep(static_cast<unsigned long>(delay(moments)));
        writer->kill(); // SIGKILL: nothing of the writer runs after it
        QVERIFY(writer->waitForFinished(30000));
        filesLeft += leftBehind();

        const QByteArray left = settingsBytes();
        QVERIFY2(left == fileBytes(old) || left == fileBytes(next),
                 qPrintable(QStringLiteral("round %1 left: %2").arg(round).arg(QString::fromUtf8(left))));
        if (left == fileBytes(next)) {
            ++keptNew;
            old = next;
        } else {
            ++keptOld;
        }
    }
    qInfo("%d kills in writes of %lld us: %d left the old record, %d the new one; %d files beside it, counted after each kill",
          kKills, writeMicroseconds, keptOld, keptNew, filesLeft);
    // The kills fell both before and after the moment the new record took its place.
    QVERIFY(keptOld > 0);
    QVERIFY(keptNew > 0);

    // Nothing else a killed writer may leave behind stops the next quit from saving.
    const Record last{1e6, QStringLiteral("Dernier")};
    QObject lastOwner;
    QProcess* lastWriter = startWriter(last, &lastOwner);
    QVERIFY(lastWriter->waitForFinished(30000));
    QCOMPARE(lastWriter->exitCode(), 0);
    QCOMPARE(settingsBytes(), fileBytes(last));
    QCOMPARE(leftBehind(), 0);
    if (secondName) {
        QFile other(config_->filePath(QStringLiteral("elsewhere/Orvane.conf")));
        QVERIFY(other.open(QIODevice::ReadOnly));
        QCOMPARE(other.readAll(), fileBytes(last));
    }
}

void RecordAtomicityTest::twoWritersLeaveOneWholeRecord()
{
    constexpr int kRounds = 30;
    for (int round = 1; round <= kRounds; ++round) {
        writeSettingsFile(fileBytes({1, QStringLiteral("Ancien")}));
        const Record a = roundRecord(round, 1);
        const Record b = roundRecord(round, 2);
        QObject owner;
        QProcess* lower = startWriter(a, &owner);
        QProcess* higher = startWriter(b, &owner);
        for (QProcess* writer : {lower, higher}) {
            QVERIFY(writer->waitForFinished(30000));
            QCOMPARE(writer->exitStatus(), QProcess::NormalExit);
        }
        // Whichever stored first, the higher record is the one kept, and only its quit says so;
        // the lower one's says "Bravo" only when it came first and was then beaten.
        QCOMPARE(higher->exitCode(), 0);
        QVERIFY(lower->exitCode() == 0 || lower->exitCode() == 3);
        const QByteArray left = settingsBytes();
        QVERIFY2(left == fileBytes(b),
                 qPrintable(QStringLiteral("round %1 left: %2").arg(round).arg(QString::fromUtf8(left))));
    }
}

// Ten copies quit at once with records of their own, three of them killed at random moments:
// every copy that told its player the record was kept has it kept, unless a higher one replaced
// it, and the file holds one whole record, at least the highest of the copies left alive that did
// not say they could not save.
void RecordAtomicityTest::keptRecordSurvivesCopiesKilled()
{
    constexpr int kRounds = 30;
    constexpr int kCopies = 10;
    constexpr int kKilled = 3;
    std::mt19937 chance(kRounds);
    std::uniform_int_distribution<int> moment(0, 400); // ms after the copies' start
    int claims = 0;
    int unsaved = 0;
    for (int round = 1; round <= kRounds; ++round) {
        const Record first{1000, QStringLiteral("Ancien")};
        writeSettingsFile(fileBytes(first));
        std::vector<int> order(kCopies);
        std::iota(order.begin(), order.end(), 1);
        std::shuffle(order.begin(), order.end(), chance);
        std::vector<Record> records;
        QObject owner;
        std::vector<QProcess*> copies;
        for (int copy = 0; copy < kCopies; ++copy) {
            records.push_back({double(1000 + order[std::size_t(copy)]), roundRecord(round, copy).name});
            copies.push_back(startWriter(records.back(), &owner));
        }
        std::vector<int> kills(kCopies);
        std::iota(kills.begin(), kills.end(), 0);
        std::shuffle(kills.begin(), kills.end(), chance);
        kills.resize(kKilled);
        std::vector<int> moments;
        for (int i = 0; i < kKilled; ++i)
            moments.push_back(moment(chance));
        std::sort(moments.begin(), moments.end());
        QElapsedTimer sinceStart;
        sinceStart.start();
        for (int i = 0; i < kKilled; ++i) {
            QThread::msleep(static_cast<unsigned long>(std::max<qint64>(0, moments[std::size_t(i)] - sinceStart.elapsed())));
            copies[std::size_t(kills[std::size_t(i)])]->kill();
        }

        double highestAlive = first.score;
        std::vector<Record> keptSaid;
        for (int copy = 0; copy < kCopies; ++copy) {
            QProcess* writer = copies[std::size_t(copy)];
            QVERIFY(writer->waitForFinished(30000));
            const QByteArray said = writer->readAllStandardOutput();
            if (std::find(kills.begin(), kills.end(), copy) == kills.end()) {
                QCOMPARE(writer->exitStatus(), QProcess::NormalExit);
                // A copy that waited for the lock longer than it may (on a disk slow to flush,
                // behind nine others) says it could not save, which is the truth.
                QVERIFY2(writer->exitCode() == 0 || writer->exitCode() == 3 || writer->exitCode() == 1,
                         said.constData());
                if (writer->exitCode() == 1)
                    ++unsaved;
                else
                    highestAlive = std::max(highestAlive, records[std::size_t(copy)].score);
            }
            if (said.contains("| Bravo ! - Meilleur score ! |"))
                keptSaid.push_back(records[std::size_t(copy)]);
        }
        const QByteArray stored = settingsBytes();
        QVERIFY2(stored == fileBytes(first) || std::any_of(records.begin(), records.end(), [&stored](const Record& record) {
                     return stored == fileBytes(record);
                 }), qPrintable(QStringLiteral("round %1 left: %2").arg(round).arg(QString::fromUtf8(stored))));
        QVERIFY(storedScore() >= highestAlive);
        for (const Record& kept : keptSaid) {
            QVERIFY2(stored == fileBytes(kept) || storedScore() > kept.score,
                     qPrintable(QStringLiteral("round %1: %2 said kept, the file holds %3")
                                    .arg(round).arg(kept.score).arg(QString::fromUtf8(stored))));
        }
        claims += int(keptSaid.size());
    }
    qInfo("%d rounds of %d copies, %d killed in each: %d said their record was kept, %d that it could not be saved",
          kRounds, kCopies, kKilled, claims, unsaved);
}

QTEST_GUILESS_MAIN(RecordAtomicityTest)
#include "test_record_atomicity.moc"
