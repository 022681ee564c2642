#include "services/BestScoreRecord.h"
#include "services/NumberForms.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <algorithm>
#include <random>
#include <vector>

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
    void killedWriterLeavesOneWholeRecord();
    void twoWritersLeaveOneWholeRecord();

private:
    QString settingsFilePath() const { return config_->filePath(QStringLiteral("Orvane/Orvane.conf")); }
    QByteArray settingsBytes() const;
    void writeSettingsFile(const QByteArray& bytes) const;
    QProcess* startWriter(const Record& record, QObject* parent) const;
    int removeLeftLocks() const;
    qint64 timedWrite(const Record& record) const;

    std::unique_ptr<QTemporaryDir> config_;
};

void RecordAtomicityTest::init()
{
    config_ = std::make_unique<QTemporaryDir>();
    QVERIFY(config_->isValid());
    QVERIFY(QDir(config_->path()).mkpath(QStringLiteral("Orvane")));
}

QByteArray RecordAtomicityTest::settingsBytes() const
{
    QFile file(settingsFilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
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

// A writer killed while it held the lock leaves the lock file behind, and one killed while it
// removed such a stale lock leaves an empty "Orvane.conf.lock.rmlock" that holds the next writer
// until Qt deems it stale, 30 s after it was made. The player's next quit with a record comes
// later than that; the next round of a test does not.
int RecordAtomicityTest::removeLeftLocks() const
{
    QDir folder(QFileInfo(settingsFilePath()).path());
    const QStringList locks =
        folder.entryList({QStringLiteral("Orvane.conf.lock*")}, QDir::Files | QDir::Hidden);
    for (const QString& lock : locks)
        folder.remove(lock);
    return int(locks.size());
}

void RecordAtomicityTest::killedWriterLeavesOneWholeRecord()
{
    constexpr int kKills = 200;
    const Record first{500, QStringLiteral("Ancien")};
    writeSettingsFile(fileBytes(first));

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
    int keptOld = 0, keptNew = 0, locksLeft = 0;
    for (int round = 1; round <= kKills; ++round) {
        const Record next = roundRecord(round, round % 3);
        QObject roundOwner;
        QProcess* writer = startWriter(next, &roundOwner);
        QVERIFY(writer->waitForReadyRead(30000)); // "saving"
        QThread::usleep(static_cast<unsigned long>(delay(moments)));
        writer->kill(); // SIGKILL: nothing of the writer runs after it
        QVERIFY(writer->waitForFinished(30000));
        locksLeft += removeLeftLocks();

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
    qInfo("%d kills in writes of %lld us: %d left the old record, %d the new one, %d a lock file",
          kKills, writeMicroseconds, keptOld, keptNew, locksLeft);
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

QTEST_GUILESS_MAIN(RecordAtomicityTest)
#include "test_record_atomicity.moc"
