// Any bytes as the settings file: the record read from it is sound, a damaged line before a record
// never hides it, a file the reader takes for whole is one QSettings reads whole too, and a quit
// with a new record writes it whole over whatever was there, keeping a damaged file and every
// earlier copy beside.

#include "FuzzCheck.h"
#include "services/BestScoreRecord.h"
#include "services/IniReading.h"
#include "services/NumberForms.h"
#include "services/QtSettingsStore.h"
#include "services/SettingsStore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <cmath>
#include <cstdint>
#include <string_view>

namespace {

constexpr int kLongestName = 30; // as the name dialog takes it

// A bank to beat the record with: a whole number of euros drawn from the input.
double NewBank(std::string_view input)
{
    std::uint64_t hash = 14695981039346656037u;
    for (char c : input)
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
    return static_cast<double>(hash >> 11); // 53 bits: every such whole number is exact
}

// The name typed for it: the input's last line, as the name box holds text.
std::string TypedName(std::string_view input)
{
    const std::size_t lastBreak = input.find_last_of('\n');
    const std::string_view line =
        lastBreak == std::string_view::npos ? input : input.substr(lastBreak + 1);
    return QString::fromUtf8(line.data(), qsizetype(line.size())).left(kLongestName).toStdString();
}

// One configuration folder for the whole run, so that Qt's caches do not grow with every input.
void UseConfigurationFolder()
{
    static const QTemporaryDir folder;
    FuzzCheck(folder.isValid(), "a temporary configuration folder can be made");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
}

// The settings folder holds just the file with these bytes. QSettings keeps what it parsed of a
// file for as long as the file's size and time stamp stay the same: each file gets a time stamp
// of its own, long past, that no write of the game can give.
void WriteFile(QFile& file, std::string_view bytes)
{
    FuzzCheck(file.open(QIODevice::WriteOnly), "a file of the settings folder can be written");
    file.write(bytes.data(), qint64(bytes.size()));
}

void WriteSettingsFile(const QString& path, std::string_view bytes)
{
    static qint64 written = 0;
    const QDir folder = QFileInfo(path).dir();
    FuzzCheck(QDir(folder).removeRecursively() && folder.mkpath(QStringLiteral(".")),
              "the settings folder can be emptied");
    QFile file(path);
    WriteFile(file, bytes);
    file.setFileTime(QDateTime::fromSecsSinceEpoch(++written), QFileDevice::FileModificationTime);
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

std::string_view View(const QByteArray& bytes)
{
    return {bytes.constData(), std::size_t(bytes.size())};
}

// The input as damage in front of an intact record: the record reads as written.
void CheckDamageBeforeRecord(std::string_view input)
{
    const std::string file = std::string(input) + "\n[Settings]\nHautScore=9000\nNomScore=Alice\n";
    const IniReading reading = ReadIni(file, "Settings", {"HautScore", "NomScore"});
    FuzzCheck(reading.texts == std::vector<std::string>{"9000", "Alice"},
              "a damaged line before a record never hides it");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    CheckDamageBeforeRecord(input);
    UseConfigurationFolder();
    QtSettingsStore store;
    const QString path = store.FileName();
    WriteSettingsFile(path, input);

    const bool damaged = ReadIni(input, {}, {}).damaged;
    if (!damaged) {
        const QSettings library(path, QSettings::IniFormat);
        library.allKeys(); // every section is parsed
        FuzzCheck(library.status() == QSettings::NoError,
                  "a file the reader takes for whole is one QSettings reads whole");
    }

    BestScoreRecord old;
    old.Load(store);
    FuzzCheck(std::isfinite(old.BestScore), "the score read is finite");
    FuzzCheck(!(old.BestScore == 0 && std::signbit(old.BestScore)), "the score read is never -0");
    FuzzCheck(old.BestScore == NumberReading(old.BestScoreText), "the score read is the text read");

    QFile earlierCopy(path + QStringLiteral(".damaged"));
    WriteFile(earlierCopy, "an earlier copy");
    earlierCopy.close();
    BestScoreRecord next;
    next.BestScore = NewBank(input);
    next.BestName = TypedName(input);
    try {
        next.Save(store);
    } catch (const SettingsWriteError&) {
        FuzzCheck(false, "a new record is written over whatever the file held");
    }
    FuzzCheck(FileBytes(earlierCopy.fileName()) == "an earlier copy", "an earlier copy is kept");
    const QByteArray copy = FileBytes(earlierCopy.fileName() + QStringLiteral(".2"));
    FuzzCheck(damaged ? View(copy) == input : copy == "(no file)",
              "a damaged file, and only a damaged one, is kept beside as it was");
    FuzzCheck(!ReadIni(View(FileBytes(path)), {}, {}).damaged, "what the game writes reads whole");
    QtSettingsStore nextStart;
    BestScoreRecord read;
    read.Load(nextStart);
    FuzzCheck(read.BestScore == next.BestScore, "the new score reads back");
    FuzzCheck(read.BestName == next.BestName, "the new name reads back");
    return 0;
}
