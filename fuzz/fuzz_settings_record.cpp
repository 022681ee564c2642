// Any bytes as the settings file: the record read from it is sound, a damaged line before a record
// never hides it, a file the reader takes for whole is one QSettings reads whole too (its
// comments aside), and a quit with a higher record writes it whole over whatever was there,
// keeping a damaged file and every earlier copy beside, while a lower one leaves the file as it
// was.

#include "FuzzCheck.h"
#include "services/BestScoreRecord.h"
#include "services/IniReading.h"
#include "services/NumberForms.h"
#include "services/SettingsFileStore.h"
#include "services/SettingsStore.h"
#include "tests/support/StoredScoreText.h"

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
double newBank(std::string_view input)
{
    std::uint64_t hash = 14695981039346656037u;
    for (char c : input)
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
    return static_cast<double>(hash >> 11); // 53 bits: every such whole number is exact
}

// The name typed for it: the input's last line, as the name box holds text.
std::string typedName(std::string_view input)
{
    const std::size_t lastBreak = input.find_last_of('\n');
    const std::string_view line =
        lastBreak == std::string_view::npos ? input : input.substr(lastBreak + 1);
    return QString::fromUtf8(line.data(), qsizetype(line.size())).left(kLongestName).toStdString();
}

// One configuration folder for the whole run, so that Qt's caches do not grow with every input.
void useConfigurationFolder()
{
    static const QTemporaryDir folder;
    fuzzCheck(folder.isValid(), "a temporary configuration folder can be made");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.path()));
}

// The settings folder holds just the file with these bytes. QSettings keeps what it parsed of a
// file for as long as the file's size and time stamp stay the same: each file gets a time stamp
// of its own, long past, that no write of the game can give.
void writeFile(QFile& file, std::string_view bytes)
{
    fuzzCheck(file.open(QIODevice::WriteOnly), "a file of the settings folder can be written");
    file.write(bytes.data(), qint64(bytes.size()));
}

void writeSettingsFile(const QString& path, std::string_view bytes)
{
    static qint64 written = 0;
    const QDir folder = QFileInfo(path).dir();
    fuzzCheck(QDir(folder).removeRecursively() && folder.mkpath(QStringLiteral(".")),
              "the settings folder can be emptied");
    QFile file(path);
    writeFile(file, bytes);
    file.setFileTime(QDateTime::fromSecsSinceEpoch(++written), QFileDevice::FileModificationTime);
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

std::string_view view(const QByteArray& bytes)
{
    return {bytes.constData(), std::size_t(bytes.size())};
}

// The file with each comment line that starts with "#" starting with ";" instead: the library reads
// the first as a line without a key, a format error, and skips the second, and both leave the
// other lines as they are.
std::string withSemicolonComments(std::string_view file)
{
    std::string changed(file);
    forEachIniLine(file, [&changed](std::string_view text, std::size_t start) {
        const std::size_t first = text.find_first_not_of(" \t");
        if (readIniLine(text).kind == IniLine::Comment && text[first] == '#')
            changed[start + first] = ';';
    });
    return changed;
}

// The input as damage in front of an intact record: the record reads as written.
void checkDamageBeforeRecord(std::string_view input)
{
    const std::string file = std::string(input) + "\n[Settings]\nHautScore=9000\nNomScore=Alice\n";
    const IniReading reading = readIni(file, "Settings", {"HautScore", "NomScore"});
    fuzzCheck(reading.texts == std::vector<std::string>{"9000", "Alice"},
              "a damaged line before a record never hides it");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    checkDamageBeforeRecord(input);
    useConfigurationFolder();
    SettingsFileStore store;
    const QString path = store.fileName();

    const bool damaged = readIni(input, {}, {}).damaged;
    if (!damaged) {
        writeSettingsFile(path, withSemicolonComments(input));
        const QSettings library(path, QSettings::IniFormat);
        library.allKeys(); // every section is parsed
        fuzzCheck(library.status() == QSettings::NoError,
                  "a file the reader takes for whole is one QSettings reads whole, but for its comments");
    }
    writeSettingsFile(path, input);

    BestScoreRecord old;
    old.load(store);
    fuzzCheck(std::isfinite(old.bestScore), "the score read is finite");
    fuzzCheck(!(old.bestScore == 0 && std::signbit(old.bestScore)), "the score read is never -0");
    fuzzCheck(old.bestScore == readNumber(storedScoreText(store)), "the score read is the text read");

    QFile earlierCopy(path + QStringLiteral(".damaged"));
    writeFile(earlierCopy, "an earlier copy");
    earlierCopy.close();
    BestScoreRecord next;
    next.bestScore = newBank(input);
    next.bestName = typedName(input);
    bool kept = false;
    try {
        kept = next.save(store);
    } catch (const SettingsWriteError&) {
        fuzzCheck(false, "a new record is written over whatever the file held");
    }
    fuzzCheck(kept == (next.bestScore > old.bestScore), "a record is replaced by a higher one, and only by one");
    if (!kept) {
        fuzzCheck(view(fileBytes(path)) == input, "a record not beaten stays as it was");
        return 0;
    }
    fuzzCheck(fileBytes(earlierCopy.fileName()) == "an earlier copy", "an earlier copy is kept");
    const QByteArray copy = fileBytes(earlierCopy.fileName() + QStringLiteral(".2"));
    fuzzCheck(damaged ? view(copy) == input : copy == "(no file)",
              "a damaged file, and only a damaged one, is kept beside as it was");
    fuzzCheck(!readIni(view(fileBytes(path)), {}, {}).damaged, "what the game writes reads whole");
    SettingsFileStore nextStart;
    BestScoreRecord read;
    read.load(nextStart);
    fuzzCheck(read.bestScore == next.bestScore, "the new score reads back");
    fuzzCheck(read.bestName == next.bestName, "the new name reads back");
    return 0;
}
