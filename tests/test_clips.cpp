#include "services/ProgramFolder.h"
#include "services/SdlClipPlayer.h"
#include "services/WaveLoader.h"
#include "support/SoundTestKit.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <future>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void writeFile(const std::filesystem::path& path, const QByteArray& bytes)
{
    std::ofstream(path, std::ios::binary).write(bytes.constData(), bytes.size());
}

QByteArray toBytes(const std::string& text)
{
    return QByteArray::fromStdString(text);
}

// Sets an environment variable for one test and puts back what was there.
class ScopedEnvironment
{
public:
    ScopedEnvironment(const char* name, const QByteArray& value)
        : name_(name), wasSet_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~ScopedEnvironment()
    {
        if (wasSet_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    bool wasSet_;
    QByteArray old_;
};

} // namespace

class TestClips : public QObject
{
    Q_OBJECT

private slots:
    void trailingSeparator_data();
    void trailingSeparator();
    void clipFolder_data();
    void clipFolder();
    void loadWaveKeepsWholeBlocks_data();
    void loadWaveKeepsWholeBlocks();
    void loadWaveKeepsWaveImageInOrder();
    void loadWaveOfMissingFile_data();
    void loadWaveOfMissingFile();
    void loadWaveOfDirectory();
    void loadWaveOfPipeReturnsAtOnce();
    void loadWaveOfSize_data();
    void loadWaveOfSize();

    void waitPlayHoldsForTheSound_data();
    void waitPlayHoldsForTheSound();
    void playOfNoSoundReturnsAtOnce_data();
    void playOfNoSoundReturnsAtOnce();
    void damagedLengthStaysInsideClip();
    void clipsOfEveryRecordedForm_data();
    void clipsOfEveryRecordedForm();
    void secondPlayStopsFirst();
    void deviceHearsOnlyLatestImage();
    void eachSoundPlaysItsOwnClip();
    void missingDriverIsSilent();
    void playAfterIdleIsHeldWhole();
    void closingWhileIdleReturns();
    void playWhileOpeningInBackground_data();
    void playWhileOpeningInBackground();
    void clipsLoadedBeforeOpeningAreReadAsItBegins_data();
    void clipsLoadedBeforeOpeningAreReadAsItBegins();
    void longClipPlays();
};

void TestClips::trailingSeparator_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << "" << "/";
    QTest::newRow("folder") << "/usr/games" << "/usr/games/";
    QTest::newRow("root") << "/" << "/";
    QTest::newRow("ends with separator") << "a/" << "a/";
}

void TestClips::trailingSeparator()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(withTrailingSeparator(path.toStdString())), expected);
}

void TestClips::clipFolder_data()
{
    // Folders made under a temporary root; a name ending in "=FILE" is made as a file, one with
    // "->TARGET" as a link to TARGET.
    QTest::addColumn<QStringList>("made");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("clipsFromProgram");
    QTest::addColumn<QString>("expected");
    QTest::newRow("build tree") << QStringList{"build/bin"} << "build/bin" << "../share/games/orvane"
                                << "build/bin";
    QTest::newRow("Debian package") << QStringList{"usr/games", "usr/share/games/orvane"} << "usr/games"
                                    << "../share/games/orvane" << "usr/share/games/orvane";
    QTest::newRow("clip folder is a file") << QStringList{"usr/bin", "usr/share/orvane=FILE"} << "usr/bin"
                                           << "../share/orvane" << "usr/bin";
    QTest::newRow("clip folder is a link") << QStringList{"usr/bin", "sounds", "usr/share/orvane->../../sounds"}
                                           << "usr/bin" << "../share/orvane" << "usr/share/orvane";
    // What CMake gives when both folders are one.
    QTest::newRow("clips beside the program") << QStringList{"opt/orvane"} << "opt/orvane" << ""
                                              << "opt/orvane";
}

void TestClips::clipFolder()
{
    QFETCH(QStringList, made);
    QFETCH(QString, program);
    QFETCH(QString, clipsFromProgram);
    QFETCH(QString, expected);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const std::filesystem::path base = root.path().toStdString();
    for (const QString& entry : made) {
        const auto link = entry.split("->");
        const std::filesystem::path path = base / link[0].section('=', 0, 0).toStdString();
        std::filesystem::create_directories(path.parent_path());
        if (link.size() == 2)
            std::filesystem::create_directory_symlink(link[1].toStdString(), path);
        else if (entry.endsWith("=FILE"))
            writeFile(path, "not a folder");
        else
            std::filesystem::create_directories(path);
    }

    const auto found = findClipFolder(base / program.toStdString(), clipsFromProgram.toStdString());
    QCOMPARE(QDir::cleanPath(QString::fromStdString(found)), QDir(root.path()).filePath(expected));
}

void TestClips::loadWaveKeepsWholeBlocks_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("expected");

    QByteArray letters1030(1030, '\0');
    for (int i = 0; i < letters1030.size(); ++i)
        letters1030[i] = static_cast<char>('a' + i % 26);
    const QByteArray letters1024 = letters1030.left(1024);

    QTest::newRow("empty file") << QByteArray() << QByteArray();
    QTest::newRow("spaces around") << QByteArray("  abc  ") << QByteArray("abc");
    QTest::newRow("only spaces") << QByteArray(1500, ' ') << QByteArray();
    QTest::newRow("other blanks kept") << QByteArray("\t abc \n") << QByteArray("\t abc \n");
    // A read that ends at the end of the file ends the reading: no block is added twice.
    QTest::newRow("one whole block") << letters1024 << letters1024;
    // The 6 bytes of the second read leave the first block's last 1018 bytes behind them.
    QTest::newRow("short last block") << letters1030 << letters1030 + letters1030.mid(6, 1018);
    QTest::newRow("spaces behind short block")
        << QByteArray(1024, 'x') + "yz  " << QByteArray(1024, 'x') + "yz  " + QByteArray(1020, 'x');
}

void TestClips::loadWaveKeepsWholeBlocks()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, expected);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    writeFile(folder.filePath("clip.wav").toStdString(), file);

    QCOMPARE(toBytes(loadWave(folder.path().toStdString(), "clip.wav")), expected);
}

void TestClips::loadWaveKeepsWaveImageInOrder()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    Clip file = waveImage((3000 - 44) / 2);
    for (std::size_t i = 44; i < file.size(); ++i)
        file[i] = static_cast<char>(i * 7);
    QCOMPARE(file.size(), std::size_t(3000));
    writeFile(folder.filePath("coin.wav").toStdString(), toBytes(file));

    const Clip clip = loadWave(folder.path().toStdString(), "coin.wav");
    QVERIFY2(clip.size() <= 3072, "no more than three blocks");
    QCOMPARE(toBytes(clip.substr(0, file.size())), toBytes(file));
}

void TestClips::loadWaveOfMissingFile_data()
{
    QTest::addColumn<bool>("folderWritable");
    QTest::addColumn<bool>("danglingLink");
    QTest::newRow("writable folder") << true << false;
    // The folder's path goes through a regular file: no file can be made there, even by root.
    QTest::newRow("folder that cannot be written") << false << false;
    // The clip's name is a link to a file outside the folder that does not exist: nothing is made
    // where it leads.
    QTest::newRow("link leading nowhere") << true << true;
}

void TestClips::loadWaveOfMissingFile()
{
    QFETCH(bool, folderWritable);
    QFETCH(bool, danglingLink);
    QTemporaryDir base;
    QVERIFY(base.isValid());
    std::filesystem::path folder = base.filePath("sounds").toStdString();
    if (folderWritable) {
        std::filesystem::create_directory(folder);
    } else {
        writeFile(folder, "a file, not a folder");
        folder /= "sounds";
    }
    if (danglingLink)
        std::filesystem::create_symlink("../outside.wav", folder / "tada.wav");

    const Clip clip = loadWave(folder, "tada.wav");

    QVERIFY(clip.empty());
    std::error_code error;
    QVERIFY(!std::filesystem::exists(base.filePath("outside.wav").toStdString(), error));
    QCOMPARE(std::filesystem::is_symlink(folder / "tada.wav", error), danglingLink);
    QCOMPARE(std::filesystem::exists(folder / "tada.wav", error), folderWritable && !danglingLink);
    if (folderWritable && !danglingLink)
        QCOMPARE(std::filesystem::file_size(folder / "tada.wav", error), std::uintmax_t(0));
}

void TestClips::loadWaveOfDirectory()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    std::filesystem::create_directory(folder.filePath("spin.wav").toStdString());

    QVERIFY(loadWave(folder.path().toStdString(), "spin.wav").empty());
}

void TestClips::loadWaveOfPipeReturnsAtOnce()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QByteArray pipe = QFile::encodeName(folder.filePath("spin.wav"));
    QVERIFY(mkfifo(pipe.constData(), 0644) == 0);

    auto loading = std::async(std::launch::async,
                              [&folder] { return loadWave(folder.path().toStdString(), "spin.wav"); });
    if (loading.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
        // A writer that comes and goes ends the read that waits for one.
        ::close(::open(pipe.constData(), O_WRONLY | O_NONBLOCK));
        loading.wait();
        QFAIL("the load waited for a writer to the pipe");
    }
    QVERIFY(loading.get().empty());
}

void TestClips::loadWaveOfSize_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("loaded");
    QTest::newRow("64 MiB") << (qint64(64) << 20) << true;
    QTest::newRow("64 MiB and one byte") << (qint64(64) << 20) + 1 << false;
}

void TestClips::loadWaveOfSize()
{
    QFETCH(qint64, size);
    QFETCH(bool, loaded);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile file(folder.filePath("jackpot.wav"));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("RIFF") == 4 && file.resize(size)); // a sparse file
    file.close();

    const Clip clip = loadWave(folder.path().toStdString(), "jackpot.wav");
    QCOMPARE(clip.size() >= std::size_t(size), loaded);
    QCOMPARE(clip.empty(), !loaded);
}

void TestClips::waitPlayHoldsForTheSound_data()
{
    QTest::addColumn<QByteArray>("clip");
    const std::string image = waveImage(framesIn(300));
    QTest::newRow("300 ms image") << toBytes(image);
    // As loaded from file: a second of samples behind the image must not be heard.
    QTest::newRow("300 ms image, bytes behind")
        << toBytes(image + waveImage(framesIn(1000)).substr(44));
}

void TestClips::waitPlayHoldsForTheSound()
{
    QFETCH(QByteArray, clip);
    SdlClipPlayer player;
    if (!openSoundDevice(player))
        return;

    const auto called = SdlClipPlayer::Clock::now();
    const qint64 held = millisecondsToPlay(player, clip.toStdString(), PlayMode::Wait);
    const qint64 firstTaken =
        std::chrono::duration_cast<std::chrono::milliseconds>(player.firstSampleTime() - called).count();

    // Its sound is heard from its first sample on, for 300 ms: the play holds at least that long
    // after the device took that sample, however soon the play began.
    QVERIFY2(held >= firstTaken + 300 && held < firstTaken + 1000,
             qPrintable(QString("held %1 ms, the first sample taken after %2 ms").arg(held).arg(firstTaken)));
}

void TestClips::playOfNoSoundReturnsAtOnce_data()
{
    QTest::addColumn<QByteArray>("clip");
    QTest::newRow("empty clip") << QByteArray();
    QTest::newRow("header cut short") << toBytes(waveImage(framesIn(300)).substr(0, 30));
    QTest::newRow("not a WAV image") << QByteArray("RIFF? no, just a line of text that is long enough");
    // Converted to the device's rate, these 100 kB would make 8.8 GB.
    QTest::newRow("header claims 1 Hz") << toBytes(waveImage(50000, 1000, 1));
}

void TestClips::playOfNoSoundReturnsAtOnce()
{
    QFETCH(QByteArray, clip);
    SdlClipPlayer player;
    if (!openSoundDevice(player))
        return;

    const qint64 held = millisecondsToPlay(player, clip.toStdString(), PlayMode::Wait);

    QVERIFY2(held < 50, qPrintable(QString("held %1 ms").arg(held)));
}

void TestClips::damagedLengthStaysInsideClip()
{
    SdlClipPlayer player;
    if (!openSoundDevice(player))
        return;
    std::string image = waveImage(100);
    image.replace(40, 4, "\xff\xff\xff\x7f", 4); // the data chunk claims 2 GiB
    // A heap block that holds just the clip and its terminator, so that AddressSanitizer sees
    // any read further on.
    const Clip clip(image.data(), image.size());

    const qint64 held = millisecondsToPlay(player, clip, PlayMode::Wait);

    // The claim is 13 hours of sound; the bound leaves room for SDL's allocation of it, slow
    // under AddressSanitizer.
    QVERIFY2(held < 30000, qPrintable(QString("held %1 ms").arg(held)));
}

void TestClips::clipsOfEveryRecordedForm_data()
{
    QTest::addColumn<QByteArray>("clip");
    QTest::addColumn<bool>("heard");
    // The bounds of the rates and channel counts a clip is recorded with, and one step past each.
    const auto lasting300ms = [](std::uint32_t rate, std::uint16_t channels) {
        return toBytes(waveImage(rate * 3 / 10, 1000, rate, channels));
    };
    QTest::newRow("8 channels") << lasting300ms(kRate, 8) << true;
    QTest::newRow("9 channels") << lasting300ms(kRate, 9) << false;
    QTest::newRow("4 kHz") << lasting300ms(4000, 1) << true;
    QTest::newRow("3,999 Hz") << lasting300ms(3999, 1) << false;
    QTest::newRow("384 kHz") << lasting300ms(384000, 1) << true;
    QTest::newRow("384,001 Hz") << lasting300ms(384001, 1) << false;
    // A chunk of odd length is followed by a pad byte, which is no part of the next chunk.
    std::string listed = waveImage(framesIn(300));
    listed.insert(36, std::string("LIST\x03\0\0\0abc\0", 12));
    const auto riffLength = static_cast<std::uint32_t>(listed.size() - 8);
    for (int i = 0; i < 4; ++i)
        listed[std::size_t(4 + i)] = static_cast<char>(riffLength >> (8 * i) & 0xff);
    QTest::newRow("chunk of 3 bytes before the samples") << toBytes(listed) << true;
}

// A clip of 300 ms in each form is heard whole, or not at all.
void TestClips::clipsOfEveryRecordedForm()
{
    QFETCH(QByteArray, clip);
    QFETCH(bool, heard);
    SdlClipPlayer player;
    if (!openSoundDevice(player))
        return;

    const qint64 held = millisecondsToPlay(player, clip.toStdString(), PlayMode::Wait);

    QVERIFY2(heard ? held >= 300 : held < 300, qPrintable(QString("held %1 ms").arg(held)));
}

void TestClips::secondPlayStopsFirst()
{
    SdlClipPlayer player;
    if (!openSoundDevice(player))
        return;

    playClip(player, waveImage(framesIn(2000)), PlayMode::Async);
    const qint64 held = millisecondsToPlay(player, waveImage(framesIn(300)), PlayMode::Wait);

    QVERIFY2(held >= 280, qPrintable(QString("held %1 ms").arg(held)));
    QVERIFY2(held < 1000, qPrintable(QString("held %1 ms").arg(held)));
}

// SDL's disk driver writes what the device is given to a file: 16-bit stereo samples here.
void TestClips::deviceHearsOnlyLatestImage()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString output = folder.filePath("heard.raw");
    {
        const ScopedEnvironment driver("SDL_AUDIODRIVER", "disk");
        const ScopedEnvironment file("SDL_DISKAUDIOFILE", QFile::encodeName(output));
        SdlClipPlayer player;
        if (!openSoundDevice(player))
            return;
        playClip(player, waveImage(framesIn(2000), -8000), PlayMode::Async);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        playClip(player, waveImage(framesIn(300), 8000) + waveImage(framesIn(500), -8000).substr(44),
                    PlayMode::Wait);
    }
    QFile heard(output);
    QVERIFY(heard.open(QIODevice::ReadOnly));
    const QByteArray bytes = heard.readAll();
    const auto* samples = reinterpret_cast<const std::int16_t*>(bytes.constData());
    const qsizetype count = bytes.size() / 2;

    qsizetype firstHigh = -1;
    qsizetype highs = 0;
    qsizetype lowsBefore = 0;
    for (qsizetype i = 0; i < count; ++i) {
        if (samples[i] > 4000) {
            if (firstHigh < 0)
                firstHigh = i;
            ++highs;
        } else if (samples[i] < -4000) {
            QVERIFY2(firstHigh < 0, "the first clip, or bytes behind the image, heard after the second began");
            ++lowsBefore;
        }
    }
    QVERIFY2(lowsBefore > 0, "the first clip was heard before the second");
    const double expectedHighs = 0.3 * 44100 * 2;
    QVERIFY2(double(highs) > 0.9 * expectedHighs && double(highs) < 1.1 * expectedHighs,
             qPrintable(QString("%1 samples of the second clip heard").arg(highs)));
}

// The five clip files are read in the order of the sounds, and each sound plays the clip read
// from its own file: each clip here is of a level of its own, heard through SDL's disk driver.
void TestClips::eachSoundPlaysItsOwnClip()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString output = folder.filePath("heard.raw");
    QStringList read;
    const auto levelOf = [](qsizetype file) { return std::int16_t(2000 * (file + 1)); };
    {
        const ScopedEnvironment driver("SDL_AUDIODRIVER", "disk");
        const ScopedEnvironment file("SDL_DISKAUDIOFILE", QFile::encodeName(output));
        SdlClipPlayer player;
        if (!openSoundDevice(player))
            return;
        player.loadClips([&](const std::string& name) {
            read << QString::fromStdString(name);
            return waveImage(framesIn(100), levelOf(read.size() - 1));
        });
        for (Sound sound : {Sound::Coin, Sound::Spin, Sound::Jackpot, Sound::Uhoh, Sound::Tada})
            player.play(sound, PlayMode::Wait);
    }
    QCOMPARE(read, QStringList({"spin.wav", "uhoh.wav", "tada.wav", "jackpot.wav", "coin.wav"}));

    // The clips heard in turn, each by its file's place in the reading: a level counts once held
    // for 1000 samples, some 11 ms.
    QFile heard(output);
    QVERIFY(heard.open(QIODevice::ReadOnly));
    const QByteArray bytes = heard.readAll();
    const auto* samples = reinterpret_cast<const std::int16_t*>(bytes.constData());
    QList<qsizetype> files;
    qsizetype current = -1;
    int held = 0;
    for (qsizetype i = 0; i < bytes.size() / 2; ++i) {
        qsizetype file = 0;
        while (file < read.size() && std::abs(samples[i] - levelOf(file)) > 500)
            ++file;
        held = file == current ? held + 1 : 0;
        current = file;
        if (held == 1000 && file < read.size() && (files.isEmpty() || files.back() != file))
            files << file;
    }
    QCOMPARE(files, QList<qsizetype>({4, 0, 3, 1, 2}));
}

void TestClips::missingDriverIsSilent()
{
    const ScopedEnvironment driver("SDL_AUDIODRIVER", "orvane-no-such-driver");
    SdlClipPlayer player;

    QVERIFY(!player.open());
    const qint64 held = millisecondsToPlay(player, waveImage(framesIn(300)), PlayMode::Wait);
    QVERIFY2(held < 50, qPrintable(QString("held %1 ms").arg(held)));
}

// While nothing plays the audio thread sleeps; a play must wake it and be heard to its end.
void TestClips::playAfterIdleIsHeldWhole()
{
    SdlClipPlayer player;
    if (!openSoundDevice(player))
        return;
    playClip(player, waveImage(framesIn(50)), PlayMode::Wait);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));

    const qint64 held = millisecondsToPlay(player, waveImage(framesIn(300)), PlayMode::Wait);
    QVERIFY2(held >= 280 && held < 1000, qPrintable(QString("held %1 ms").arg(held)));
}

void TestClips::closingWhileIdleReturns()
{
    auto player = std::make_shared<SdlClipPlayer>();
    if (!openSoundDevice(*player))
        return;
    playClip(*player, waveImage(framesIn(50)), PlayMode::Wait);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));

    // Closed on a thread of its own, left behind should it hang, so that the test can report it.
    auto closed = std::make_shared<std::promise<void>>();
    std::future<void> done = closed->get_future();
    std::thread([player = std::move(player), closed]() mutable {
        player.reset();
        closed->set_value();
    }).detach();
    QVERIFY2(done.wait_for(std::chrono::seconds(5)) == std::future_status::ready,
             "closing the device waits for an audio thread that sleeps for ever");
}

// A play made while the device is being opened waits for the opening and is held for its clip,
// as every later play is; where no device opens it is silent and does not wait for its clip.
void TestClips::playWhileOpeningInBackground_data()
{
    QTest::addColumn<QByteArray>("driver");
    QTest::addColumn<bool>("heard");
    QTest::newRow("device opens") << QByteArray("dummy") << true;
    QTest::newRow("no device") << QByteArray("orvane-no-such-driver") << false;
}

void TestClips::playWhileOpeningInBackground()
{
    QFETCH(QByteArray, driver);
    QFETCH(bool, heard);
    const ScopedEnvironment environment("SDL_AUDIODRIVER", driver);
    const Clip clip = waveImage(framesIn(1500));
    SdlClipPlayer player;
    player.openInBackground();

    const qint64 held = millisecondsToPlay(player, clip, PlayMode::Wait);

    // SDL's dummy driver plays a little fast: 11 ms for each 11.6 ms buffer.
    if (heard)
        QVERIFY2(held >= 1400 && held < 3000, qPrintable(QString("held %1 ms").arg(held)));
    else
        QVERIFY2(held < 1200, qPrintable(QString("held %1 ms with no device").arg(held)));
}

void TestClips::clipsLoadedBeforeOpeningAreReadAsItBegins_data()
{
    QTest::addColumn<bool>("inBackground");
    QTest::newRow("opened at once") << false;
    QTest::newRow("opened in the background") << true;
}

// The game loads its clips as it builds its window and opens the device once the window is on
// screen: the files are read with the opening, and the first play, made while the device opens,
// is heard whole.
void TestClips::clipsLoadedBeforeOpeningAreReadAsItBegins()
{
    QFETCH(bool, inBackground);
    const ScopedEnvironment driver("SDL_AUDIODRIVER", "dummy");
    std::mutex readLock; // the opening thread reads
    QStringList read;
    SdlClipPlayer player;
    player.loadClips([&](const std::string& name) {
        std::lock_guard lock(readLock);
        read << QString::fromStdString(name);
        return waveImage(framesIn(500));
    });
    QVERIFY2(read.isEmpty(), qPrintable(read.join(QLatin1Char(' '))));

    if (inBackground) {
        player.openInBackground();
    } else if (!openSoundDevice(player)) {
        return;
    }
    QElapsedTimer timer;
    timer.start();
    player.play(Sound::Jackpot, PlayMode::Wait);
    const qint64 held = timer.elapsed();

    std::lock_guard lock(readLock);
    QCOMPARE(read, QStringList({"spin.wav", "uhoh.wav", "tada.wav", "jackpot.wav", "coin.wav"}));
    // SDL's dummy driver plays a little fast: 11 ms for each 11.6 ms buffer.
    QVERIFY2(held >= 450 && held < 1500, qPrintable(QString("held %1 ms").arg(held)));
}

// A clip of a few minutes plays, however large it grows once converted to the device's format.
void TestClips::longClipPlays()
{
    SdlClipPlayer player;
    if (!openSoundDevice(player))
        return;
    // Two and a half minutes at 11025 Hz in mono: 26 MB at 44.1 kHz in stereo.
    const Clip clip = waveImage(150 * 11025, 1000, 11025);
    const auto called = SdlClipPlayer::Clock::now();

    playClip(player, clip, PlayMode::Async);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));

    QVERIFY2(player.firstSampleTime() > called, "the long clip was not played");
    playClip(player, Clip(), PlayMode::Async);
}

QTEST_GUILESS_MAIN(TestClips)
#include "test_clips.moc"
