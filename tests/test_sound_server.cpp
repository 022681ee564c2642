// The clip player on SDL's PulseAudio backend, heard through a private PulseAudio server.
#include "services/SdlClipPlayer.h"
#include "support/MonitorRecording.h"
#include "support/PrivateSoundServer.h"
#include "support/SoundTestKit.h"

#include "Version.h"

#include <QProcess>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <thread>

#include <sys/syscall.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

constexpr int kSinkRate = 44100;
constexpr std::int16_t kLevel = 8000;

// Samples recorded at a clip's level, to within what resampling changes.
qsizetype samplesAt(const std::vector<std::int16_t>& samples, std::int16_t level)
{
    return std::count_if(samples.begin(), samples.end(),
                         [level](std::int16_t sample) { return std::abs(sample - level) < 800; });
}

double millisecondsOf(qsizetype samples)
{
    return 1000.0 * double(samples) / kSinkRate;
}

// Voluntary context switches of every thread of this process but the calling one: each is a
// wake-up of a thread that slept.
std::map<std::string, long> wakeupsOfOtherThreads()
{
    std::map<std::string, long> wakeups;
    const std::string self = std::to_string(::gettid());
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        const std::string id = task.path().filename().string();
        if (id == self)
            continue;
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        std::ifstream status(task.path() / "status");
        for (std::string field; status >> field;) {
            if (field == "voluntary_ctxt_switches:") {
                status >> wakeups[name + " (" + id + ")"];
                break;
            }
        }
    }
    return wakeups;
}

// The wake-ups of the other threads over a window, thread by thread; empty when there are none.
QString wakeupsOver(std::chrono::milliseconds window)
{
    const auto before = wakeupsOfOtherThreads();
    std::this_thread::sleep_for(window);
    QString woken;
    for (const auto& [thread, count] : wakeupsOfOtherThreads()) {
        const auto earlier = before.find(thread);
        const long wakeups = count - (earlier == before.end() ? 0 : earlier->second);
        if (wakeups != 0)
            woken += QStringLiteral("%1: %2 wake-ups; ").arg(QString::fromStdString(thread)).arg(wakeups);
    }
    return woken;
}

// Whether every thread SDL plays through sleeps on a lock, as the clip player parks it once a
// buffer of silence has followed the last sound, rather than waits on the sound server or runs.
bool playbackThreadsParked()
{
    bool found = false;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        if (!name.starts_with("SDLAudioP"))
            continue;
        // The number of the system call the thread sleeps in; "running" reads as none.
        long call = -1;
        std::ifstream(task.path() / "syscall") >> call;
        if (call != SYS_futex)
            return false;
        found = true;
    }
    return found;
}

// Whether a thread of this process other than the calling one is ready to run: woken, and not
// yet given a processor.
bool otherThreadReady()
{
    const std::string self = std::to_string(::gettid());
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        if (task.path().filename() == self)
            continue;
        // "id (name) state ...", where the name may hold spaces and parentheses.
        std::string stat;
        std::getline(std::ifstream(task.path() / "stat"), stat);
        const auto nameEnd = stat.rfind(')');
        if (nameEnd != std::string::npos && nameEnd + 2 < stat.size() && stat[nameEnd + 2] == 'R')
            return true;
    }
    return false;
}

// Waits, 10 s at most, until the playback thread has parked, then, 20 s at most, for a moment of
// 2.5 s in which no thread but this one wakes, and after which none is ready to. A sound server
// under load can take over a second to ask for what follows the opening's buffer or a play's last
// one, and the playback thread waits on it until then: a stretch of quiet alone does not tell
// that it is done. Nor does it on a busy machine, where SDL's hot-plug thread, which runs at the
// lowest priority, can wait several hundred milliseconds for a processor to take the server's
// last word, and wakes only then. And with libpulse 17 (Debian 13) the threads wake once more
// some 1.5 to 2 s after the opening, after a second and a half of quiet, then never again.
void waitUntilIdle()
{
    for (int attempt = 0; attempt < 500 && !playbackThreadsParked(); ++attempt)
        std::this_thread::sleep_for(20ms);
    for (int attempt = 0; attempt < 8; ++attempt) {
        if (wakeupsOver(2500ms).isEmpty() && !otherThreadReady())
            return;
    }
}

// Runs an action on a thread of its own and waits for it, 10 s at most: false when it hangs.
// The thread is then left behind, so that the test can report it.
bool endsInTime(std::function<void()> action)
{
    auto ended = std::make_shared<std::promise<void>>();
    std::future<void> done = ended->get_future();
    std::thread([action = std::move(action), ended]() mutable {
        action();
        action = nullptr; // with what it holds
        ended->set_value();
    }).detach();
    return done.wait_for(10s) == std::future_status::ready;
}

// The properties of each entry of a `pactl list` listing ("clients", "sink-inputs"), read from the
// private server; the whole listing goes to the test's output.
using Properties = QMap<QString, QString>;

QList<Properties> listedProperties(const char* what)
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("list"), QString::fromLatin1(what)});
    if (!pactl.waitForFinished(10000) || pactl.exitCode() != 0)
        qWarning("pactl list %s failed: %s", what, pactl.readAllStandardError().constData());
    const QString listing = QString::fromUtf8(pactl.readAllStandardOutput());
    qInfo("pactl list %s:\n%s", what, qPrintable(listing));
    QList<Properties> entries;
    for (const QString& line : listing.split('\n')) {
        if (!line.isEmpty() && !line.front().isSpace())
            entries.append(Properties());
        const qsizetype equals = line.indexOf(QStringLiteral(" = \""));
        if (entries.isEmpty() || equals < 0 || !line.endsWith('"'))
            continue;
        entries.last().insert(line.left(equals).trimmed(), line.mid(equals + 4).chopped(1));
    }
    return entries;
}

} // namespace

// Under LeakSanitizer: what libpulse allocates for the requests of SDL's watch of the server
// (sink and source information, in its hotplug thread) is never freed, and nothing of ours goes
// through libpulse. Only leaks with libpulse on their stack are let through.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libpulse.so.0\n";
}

class TestSoundServer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void playIsHeardWhole();
    void volumeControlShowsTheGame_data();
    void volumeControlShowsTheGame();
    void playWhileServerIsSlowToAnswer_data();
    void playWhileServerIsSlowToAnswer();
    void idlePlayerDoesNotWake();
    void serverGoneLeavesPlayerSilent();

private:
    std::unique_ptr<PrivateSoundServer> server_;
};

void TestSoundServer::initTestCase()
{
    // The game's own clip player, on the backend a desktop's sound goes through.
    qputenv("SDL_AUDIODRIVER", "pulseaudio");
    server_ = std::make_unique<PrivateSoundServer>();
    const QString failure = server_->start();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

// A clip played is heard for its length, a second play stops the first, and a waiting play
// holds until its sound has been heard, no longer than its stall allowance past that.
void TestSoundServer::playIsHeardWhole()
{
    MonitorRecording recording(*server_);
    const QString failure = recording.start();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    SdlClipPlayer player;
    if (!openSoundDevice(player))
        return;

    playClip(player, waveImage(framesIn(2000), -kLevel), PlayMode::Async);
    std::this_thread::sleep_for(150ms);
    const auto called = SdlClipPlayer::Clock::now();
    const qint64 held = millisecondsToPlay(player, waveImage(framesIn(300), kLevel), PlayMode::Wait);
    const qint64 firstTaken = std::chrono::duration_cast<std::chrono::milliseconds>(
                                  player.firstSampleTime() - called).count();
    std::this_thread::sleep_for(200ms);
    const std::vector<std::int16_t> heard = recording.stop();

    const auto secondBegins = std::find_if(heard.begin(), heard.end(),
                                           [](std::int16_t sample) { return sample > kLevel / 2; });
    const double first = millisecondsOf(samplesAt({heard.begin(), secondBegins}, -kLevel));
    const double second = millisecondsOf(samplesAt(heard, kLevel));
    const auto [low, high] = std::minmax_element(heard.begin(), heard.end());
    qInfo("recorded %.0f ms: first clip %.1f ms at %d, second %.1f ms at %d; the second play held "
          "%lld ms, its first sample taken after %lld ms",
          millisecondsOf(qsizetype(heard.size())), first, int(*low), second, int(*high), held, firstTaken);
    QVERIFY2(first > 50, "the first clip was not heard before the second play");
    QVERIFY2(std::none_of(secondBegins, heard.end(), [](std::int16_t sample) { return sample < -kLevel / 2; }),
             "the first clip was heard after the second began");
    QVERIFY2(second > 270 && second < 330, qPrintable(QString("the 300 ms clip was heard %1 ms").arg(second)));
    // Its sound is heard from its first sample on, for 300 ms: the play holds at least that long.
    QVERIFY2(held >= firstTaken + 300 && held < firstTaken + 1300,
             qPrintable(QString("the waiting play held %1 ms").arg(held)));
}

// A desktop's volume control lists the game by name with its icon, and its stream by what it
// plays, with the role of a game's sound: what the server was told, read back with pactl.
void TestSoundServer::volumeControlShowsTheGame_data()
{
    QTest::addColumn<QByteArray>("listing");
    QTest::addColumn<QString>("role"); // the property that tells the game's entry from the others
    QTest::addColumn<Properties>("expected");
    const QString icon = QString::fromLatin1(orvane::kApplicationId);
    QTest::newRow("client") << QByteArray("clients") << "application.icon_name"
                            << Properties{{"application.name", "Orvane"}, {"application.icon_name", icon}};
    QTest::newRow("stream") << QByteArray("sink-inputs") << "media.name"
                            << Properties{{"media.name", "Effets sonores"},
                                                      {"media.role", "game"},
                                                      {"application.name", "Orvane"},
                                                      {"application.icon_name", icon}};
}

void TestSoundServer::volumeControlShowsTheGame()
{
    QFETCH(QByteArray, listing);
    QFETCH(QString, role);
    QFETCH(Properties, expected);
    SdlClipPlayer player;
    if (!openSoundDevice(player))
        return;
    // A playing stream, as a volume control sees it while the reels turn.
    playClip(player, waveImage(framesIn(2000), kLevel), PlayMode::Async);

    const auto entries = listedProperties(listing.constData());
    const auto game = std::find_if(entries.begin(), entries.end(),
                                   [&role](const auto& properties) { return properties.contains(role); });
    QVERIFY2(game != entries.end(), qPrintable("no entry with " + role));
    for (auto property = expected.begin(); property != expected.end(); ++property)
        QCOMPARE(game->value(property.key()), property.value());
    // The variables that told libpulse were only there while SDL connected: a program the game
    // starts later would otherwise show as the game.
    for (const char* variable : {"PULSE_PROP_application.icon_name", "PULSE_PROP_media.role"})
        QVERIFY2(!qEnvironmentVariableIsSet(variable), variable);
}

// A play made while the server has not yet answered the opening waits for it and is heard
// whole; a server that answers later than the opening's allowance of 1 s holds that play for
// the allowance only, silent, and the plays are heard once it answers.
void TestSoundServer::playWhileServerIsSlowToAnswer_data()
{
    QTest::addColumn<int>("answersAfter");
    QTest::addColumn<bool>("heard");
    QTest::newRow("answers after 300 ms") << 300 << true;
    QTest::newRow("answers after 2 s") << 2000 << false;
}

void TestSoundServer::playWhileServerIsSlowToAnswer()
{
    QFETCH(int, answersAfter);
    QFETCH(bool, heard);
    const Clip clip = waveImage(framesIn(500), kLevel);
    MonitorRecording recording(*server_);
    const QString failure = recording.start();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    SdlClipPlayer player;

    server_->pause();
    player.openInBackground();
    std::thread answer([this, answersAfter] {
        std::this_thread::sleep_for(std::chrono::milliseconds(answersAfter));
        server_->resume();
    });
    const qint64 held = millisecondsToPlay(player, clip, PlayMode::Wait);
    answer.join();
    std::this_thread::sleep_for(200ms);
    const qint64 heldOnceAnswered = millisecondsToPlay(player, clip, PlayMode::Wait);
    std::this_thread::sleep_for(200ms);
    const double recorded = millisecondsOf(samplesAt(recording.stop(), kLevel));

    qInfo("held %lld ms while the server answered after %d ms, then %lld ms; %.1f ms heard",
          held, answersAfter, heldOnceAnswered, recorded);
    if (heard)
        QVERIFY2(held >= answersAfter + 500 && held < answersAfter + 1500,
                 qPrintable(QString("the play while opening held %1 ms").arg(held)));
    else
        QVERIFY2(held >= 950 && held < 1300,
                 qPrintable(QString("the play while opening held %1 ms").arg(held)));
    QVERIFY2(heldOnceAnswered >= 500 && heldOnceAnswered < 1500,
             qPrintable(QString("the play once the server answered held %1 ms").arg(heldOnceAnswered)));
    const double expected = heard ? 1000 : 500;
    QVERIFY2(recorded > 0.9 * expected && recorded < 1.1 * expected,
             qPrintable(QString("%1 ms heard").arg(recorded)));
}

// Neither an open device that has played nothing nor one that has played and gone quiet wakes
// a thread: the audio thread sleeps, and so does SDL's watch of the server.
void TestSoundServer::idlePlayerDoesNotWake()
{
    SdlClipPlayer player;
    if (!openSoundDevice(player))
        return;
    waitUntilIdle();
    const QString afterOpening = wakeupsOver(3s);
    playClip(player, waveImage(framesIn(100), kLevel), PlayMode::Wait);
    waitUntilIdle();
    const QString afterPlay = wakeupsOver(3s);

    QVERIFY2(afterOpening.isEmpty(), qPrintable("in 3 s after the opening: " + afterOpening));
    QVERIFY2(afterPlay.isEmpty(), qPrintable("in 3 s after a play: " + afterPlay));
}

// The server killed while a clip plays: the plays that follow are silent, a waiting one holds
// no longer than its clip and the stall allowance, nothing spins, and the player closes.
void TestSoundServer::serverGoneLeavesPlayerSilent()
{
    auto player = std::make_shared<SdlClipPlayer>();
    if (!openSoundDevice(*player))
        return;
    playClip(*player, waveImage(framesIn(2000), kLevel), PlayMode::Async);
    std::this_thread::sleep_for(200ms);
    server_->kill();

    // Shared with the play's thread, which a hang would leave behind.
    auto held = std::make_shared<qint64>(-1);
    QVERIFY2(endsInTime([player, held] {
                 *held = millisecondsToPlay(*player, waveImage(framesIn(300), kLevel), PlayMode::Wait);
             }),
             "a waiting play hangs once the server is gone");
    waitUntilIdle();
    const QString woken = wakeupsOver(1s);
    qInfo("with the server gone, a waiting play of 300 ms held %lld ms", *held);
    QVERIFY2(*held < 1300, qPrintable(QString("the waiting play held %1 ms").arg(*held)));
    QVERIFY2(woken.isEmpty(), qPrintable("with the server gone: " + woken));
    QVERIFY2(endsInTime([player = std::move(player)]() mutable { player.reset(); }),
             "closing the player hangs once the server is gone");
}

QTEST_GUILESS_MAIN(TestSoundServer)
#include "test_sound_server.moc"
