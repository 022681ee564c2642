#include "services/SdlClipPlayer.h"
#include "services/WaveLoader.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::uint32_t kRate = 22050;

constexpr std::uint32_t Frames(int milliseconds)
{
    return static_cast<std::uint32_t>(milliseconds) * kRate / 1000;
}

// A canonical WAV image: the 44-byte header, then 16-bit mono samples all of one level.
std::string WaveImage(std::uint32_t frames, std::int16_t level = 1000)
{
    std::string image;
    const auto put = [&image](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            image += static_cast<char>((value >> (8 * i)) & 0xff);
    };
    image += "RIFF";
    put(36 + 2 * frames, 4);
    image += "WAVEfmt ";
    put(16, 4);     // format chunk size
    put(1, 2);      // PCM
    put(1, 2);      // mono
    put(kRate, 4);
    put(2 * kRate, 4);
    put(2, 2);      // bytes a frame
    put(16, 2);     // bits a sample
    image += "data";
    put(2 * frames, 4);
    for (std::uint32_t i = 0; i < frames; ++i)
        put(static_cast<std::uint16_t>(level), 2);
    return image;
}

void WriteFile(const std::filesystem::path& path, const QByteArray& bytes)
{
    std::ofstream(path, std::ios::binary).write(bytes.constData(), bytes.size());
}

QByteArray Bytes(const std::string& text)
{
    return QByteArray::fromStdString(text);
}

qint64 MillisecondsToPlay(SdlClipPlayer& player, const Clip& clip, PlayMode mode)
{
    QElapsedTimer timer;
    timer.start();
    player.Play(clip, mode);
    return timer.elapsed();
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
    void addBackslash_data();
    void addBackslash();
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
    void secondPlayStopsFirst();
    void deviceHearsOnlyLatestImage();
    void missingDriverIsSilent();
    void playAfterIdleIsHeldWhole();
    void closingWhileIdleReturns();
    void playWhileOpeningInBackground();
};

void TestClips::addBackslash_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << "" << "/";
    QTest::newRow("folder") << "/usr/games" << "/usr/games/";
    QTest::newRow("root") << "/" << "/";
    QTest::newRow("ends with separator") << "a/" << "a/";
}

void TestClips::addBackslash()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(AddBackslash(path.toStdString())), expected);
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
    WriteFile(folder.filePath("clip.wav").toStdString(), file);

    QCOMPARE(Bytes(LoadWave(folder.path().toStdString(), "clip.wav")), expected);
}

void TestClips::loadWaveKeepsWaveImageInOrder()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    Clip file = WaveImage((3000 - 44) / 2);
    for (std::size_t i = 44; i < file.size(); ++i)
        file[i] = static_cast<char>(i * 7);
    QCOMPARE(file.size(), std::size_t(3000));
    WriteFile(folder.filePath("coin.wav").toStdString(), Bytes(file));

    const Clip clip = LoadWave(folder.path().toStdString(), "coin.wav");
    QVERIFY2(clip.size() <= 3072, "no more than three blocks");
    QCOMPARE(Bytes(clip.substr(0, file.size())), Bytes(file));
}

void TestClips::loadWaveOfMissingFile_data()
{
    QTest::addColumn<bool>("folderWritable");
    QTest::newRow("writable folder") << true;
    // The folder's path goes through a regular file: no file can be made there, even by root.
    QTest::newRow("folder that cannot be written") << false;
}

void TestClips::loadWaveOfMissingFile()
{
    QFETCH(bool, folderWritable);
    QTemporaryDir base;
    QVERIFY(base.isValid());
    std::filesystem::path folder = base.filePath("sounds").toStdString();
    if (folderWritable) {
        std::filesystem::create_directory(folder);
    } else {
        WriteFile(folder, "a file, not a folder");
        folder /= "sounds";
    }

    const Clip clip = LoadWave(folder, "tada.wav");

    QVERIFY(clip.empty());
    std::error_code error;
    QCOMPARE(std::filesystem::exists(folder / "tada.wav", error), folderWritable);
    if (folderWritable)
        QCOMPARE(std::filesystem::file_size(folder / "tada.wav", error), std::uintmax_t(0));
}

void TestClips::loadWaveOfDirectory()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    std::filesystem::create_directory(folder.filePath("spin.wav").toStdString());

    QVERIFY(LoadWave(folder.path().toStdString(), "spin.wav").empty());
}

void TestClips::loadWaveOfPipeReturnsAtOnce()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QByteArray pipe = QFile::encodeName(folder.filePath("spin.wav"));
    QVERIFY(mkfifo(pipe.constData(), 0644) == 0);

    auto loading = std::async(std::launch::async,
                              [&folder] { return LoadWave(folder.path().toStdString(), "spin.wav"); });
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

    const Clip clip = LoadWave(folder.path().toStdString(), "jackpot.wav");
    QCOMPARE(clip.size() >= std::size_t(size), loaded);
    QCOMPARE(clip.empty(), !loaded);
}

void TestClips::waitPlayHoldsForTheSound_data()
{
    QTest::addColumn<QByteArray>("clip");
    const std::string image = WaveImage(Frames(300));
    QTest::newRow("300 ms image") << Bytes(image);
    // As loaded from file: a second of samples behind the image must not be heard.
    QTest::newRow("300 ms image, bytes behind")
        << Bytes(image + WaveImage(Frames(1000)).substr(44));
}

void TestClips::waitPlayHoldsForTheSound()
{
    QFETCH(QByteArray, clip);
    SdlClipPlayer player;
    if (!player.Open())
        QSKIP("SDL's dummy sound driver could not be opened");

    const qint64 held = MillisecondsToPlay(player, clip.toStdString(), PlayMode::Wait);

    QVERIFY2(held >= 280, qPrintable(QString("held %1 ms").arg(held)));
    QVERIFY2(held < 1000, qPrintable(QString("held %1 ms").arg(held)));
}

void TestClips::playOfNoSoundReturnsAtOnce_data()
{
    QTest::addColumn<QByteArray>("clip");
    QTest::newRow("empty clip") << QByteArray();
    QTest::newRow("header cut short") << Bytes(WaveImage(Frames(300)).substr(0, 30));
    QTest::newRow("not a WAV image") << QByteArray("RIFF? no, just a line of text that is long enough");
}

void TestClips::playOfNoSoundReturnsAtOnce()
{
    QFETCH(QByteArray, clip);
    SdlClipPlayer player;
    if (!player.Open())
        QSKIP("SDL's dummy sound driver could not be opened");

    const qint64 held = MillisecondsToPlay(player, clip.toStdString(), PlayMode::Wait);

    QVERIFY2(held < 50, qPrintable(QString("held %1 ms").arg(held)));
}

void TestClips::damagedLengthStaysInsideClip()
{
    SdlClipPlayer player;
    if (!player.Open())
        QSKIP("SDL's dummy sound driver could not be opened");
    std::string image = WaveImage(100);
    image.replace(40, 4, "\xff\xff\xff\x7f", 4); // the data chunk claims 2 GiB
    // A heap block that holds just the clip and its terminator, so that AddressSanitizer sees
    // any read further on.
    const Clip clip(image.data(), image.size());

    const qint64 held = MillisecondsToPlay(player, clip, PlayMode::Wait);

    // The claim is 13 hours of sound; the bound leaves room for SDL's allocation of it, slow
    // under AddressSanitizer.
    QVERIFY2(held < 30000, qPrintable(QString("held %1 ms").arg(held)));
}

void TestClips::secondPlayStopsFirst()
{
    SdlClipPlayer player;
    if (!player.Open())
        QSKIP("SDL's dummy sound driver could not be opened");

    player.Play(WaveImage(Frames(2000)), PlayMode::Async);
    const qint64 held = MillisecondsToPlay(player, WaveImage(Frames(300)), PlayMode::Wait);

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
        if (!player.Open())
            QSKIP("SDL's disk sound driver could not be opened");
        player.Play(WaveImage(Frames(2000), -8000), PlayMode::Async);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        player.Play(WaveImage(Frames(300), 8000) + WaveImage(Frames(500), -8000).substr(44),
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

void TestClips::missingDriverIsSilent()
{
    const ScopedEnvironment driver("SDL_AUDIODRIVER", "orvane-no-such-driver");
    SdlClipPlayer player;

    QVERIFY(!player.Open());
    const qint64 held = MillisecondsToPlay(player, WaveImage(Frames(300)), PlayMode::Wait);
    QVERIFY2(held < 50, qPrintable(QString("held %1 ms").arg(held)));
}

// While nothing plays the audio thread sleeps; a play must wake it and be heard to its end.
void TestClips::playAfterIdleIsHeldWhole()
{
    SdlClipPlayer player;
    if (!player.Open())
        QSKIP("SDL's dummy sound driver could not be opened");
    player.Play(WaveImage(Frames(50)), PlayMode::Wait);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));

    const qint64 held = MillisecondsToPlay(player, WaveImage(Frames(300)), PlayMode::Wait);
    QVERIFY2(held >= 280 && held < 1000, qPrintable(QString("held %1 ms").arg(held)));
}

void TestClips::closingWhileIdleReturns()
{
    auto player = std::make_shared<SdlClipPlayer>();
    if (!player->Open())
        QSKIP("SDL's dummy sound driver could not be opened");
    player->Play(WaveImage(Frames(50)), PlayMode::Wait);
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

// A play before the device is open is silent and does not wait; one after it is heard whole.
void TestClips::playWhileOpeningInBackground()
{
    SdlClipPlayer player;
    player.OpenInBackground();
    const qint64 held = MillisecondsToPlay(player, WaveImage(Frames(300)), PlayMode::Wait);
    QVERIFY2(held < 50 || (held >= 280 && held < 1000), qPrintable(QString("held %1 ms").arg(held)));
}

QTEST_GUILESS_MAIN(TestClips)
#include "test_clips.moc"
