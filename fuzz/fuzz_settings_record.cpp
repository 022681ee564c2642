// Any bytes as the settings file: the record read from it is sound, and a quit with a new record
// writes it whole over whatever was there.

#include "FuzzCheck.h"
#include "services/BestScoreRecord.h"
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
void WriteSettingsFile(const QString& path, std::string_view bytes)
{
    static qint64 written = 0;
    const QDir folder = QFileInfo(path).dir();
    FuzzCheck(QDir(folder).removeRecursively() && folder.mkpath(QStringLiteral(".")),
              "the settings folder can be emptied");
    QFile file(path);
    FuzzCheck(file.open(QIODevice::WriteOnly), "the settings file can be written");
    file.write(bytes.data(), qint64(bytes.size()));
    file.setFileTime(QDateTime::fromSecsSinceEpoch(++written), QFileDevice::FileModificationTime);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    UseConfigurationFolder();
    QtSettingsStore store;
    WriteSettingsFile(store.FileName(), input);

    BestScoreRecord old;
    old.Load(store);
    FuzzCheck(std::isfinite(old.BestScore), "the score read is finite");
    FuzzCheck(!(old.BestScore == 0 && std::signbit(old.BestScore)), "the score read is never -0");
    FuzzCheck(old.BestScore == NumberReading(old.BestScoreText), "the score read is the text read");

    BestScoreRecord next;
    next.BestScore = NewBank(input);
    next.BestName = TypedName(input);
    try {
        next.Save(store);
    } catch (const SettingsWriteError&) {
        FuzzCheck(false, "a new record is written over whatever the file held");
    }
    QtSettingsStore nextStart;
    BestScoreRecord read;
    read.Load(nextStart);
    FuzzCheck(read.BestScore == next.BestScore, "the new score reads back");
    FuzzCheck(read.BestName == next.BestName, "the new name reads back");
    return 0;
}
