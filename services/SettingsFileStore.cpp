#include "SettingsFileStore.h"

#include "FoundFile.h"
#include "IniReading.h"
#include "IniWriting.h"
#include "Interrupted.h"
#include "SafeFileReplacement.h"
#include "SettingsFileLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <list>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// How long a save waits for another copy of the game that is saving: a save takes milliseconds,
// and the window does not answer while it waits.
constexpr std::chrono::seconds kLockPatience(3);

// Where the settings library keeps an application's user settings on Linux, worked out without
// it, as it opens the file as it starts: a named pipe in its place would hold the game there for
// good. A relative XDG_CONFIG_HOME is ignored, as the XDG base directory rules say, else the
// record would land wherever the game was started from.
QString userSettingsFile(const QString& application)
{
    const QString configured = qEnvironmentVariable("XDG_CONFIG_HOME");
    const QString folder = QDir::isAbsolutePath(configured) ? configured : QDir::homePath() + QStringLiteral("/.config");
    return folder + QLatin1Char('/') + application + QLatin1Char('/') + application + QStringLiteral(".conf");
}

QByteArray nativePath(const QString& path)
{
    return QFile::encodeName(path);
}

// Read by our own line reader, not by the settings library, whose reader hides a whole section
// behind one stray quote and, once it has parsed a file, reports that file sound for the rest of
// the run. A file too large to be a settings file is damage, and holds nothing.
IniReading readingOf(const FoundFile& found, const std::string& section, const std::vector<std::string>& keys)
{
    if (found.state != FoundFile::Regular || found.tooLarge)
        return {std::vector<std::string>(keys.size()), found.tooLarge};
    return readIni(found.bytes, section, keys);
}

// Where the file's bytes are: the file itself, or the file a link in its place leads to, which is
// where the player keeps it (as the settings library writes there too). Empty for a link that
// leads nowhere, which is not the game's to replace.
QString writtenFile(const QString& fileName)
{
    struct stat status = {};
    if (::lstat(nativePath(fileName).constData(), &status) != 0 || !S_ISLNK(status.st_mode))
        return fileName;
    char resolved[PATH_MAX];
    return ::realpath(nativePath(fileName).constData(), resolved) ? QFile::decodeName(resolved) : QString();
}

// The lock files of a save: the one beside the file's name, which the settings library takes too,
// and the one beside the file where it really lives, links resolved, which every name of the file
// shares (two settings folders holding links to one file). One name when both are the same.
QStringList lockFiles(const QString& fileName)
{
    const QFileInfo file(fileName);
    const QString folder = file.dir().canonicalPath();
    const QString besideName = (folder.isEmpty() ? file.path() : folder) + QLatin1Char('/') + file.fileName()
        + QStringLiteral(".lock");
    const QString real = file.canonicalFilePath();
    if (real.isEmpty() || real + QStringLiteral(".lock") == besideName)
        return {besideName};
    return {besideName, real + QStringLiteral(".lock")};
}

// What the record's name holds: the backup a save in place left beside the file, while there is
// one (the file itself may then hold a part of the new record), else the file.
FoundFile foundRecord(const QString& fileName)
{
    const QString written = writtenFile(fileName);
    if (!written.isEmpty()) {
        const std::optional<FoundFile> backup = SafeFileReplacement::backupFound(written);
        if (backup && backup->state == FoundFile::Regular)
            return *backup;
    }
    return FoundFile::at(fileName);
}

// Makes a second name for the file, the first free one among Orvane.conf.damaged,
// Orvane.conf.damaged.2, .3 ...: never over anything there, a link leading nowhere included, and
// never following a link in the file's place (the link itself gets the name). Returns the name,
// or nothing when the file system makes none.
std::optional<QByteArray> linkFirstFreeCopy(const QString& fileName)
{
    const QByteArray from = nativePath(fileName);
    const QByteArray copies = nativePath(fileName + QStringLiteral(".damaged"));
    for (int copy = 1;; ++copy) {
        const QByteArray to = copy == 1 ? copies : copies + '.' + QByteArray::number(copy);
        if (retryingInterrupted([&] { return ::linkat(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), 0); }) == 0)
            return to;
        if (errno != EEXIST)
            return std::nullopt;
    }
}

// Takes the locks of the file's place, and holds them once that place is still the same with the
// locks held: a link changed while the save waited has it let them go and take those of the new
// place, all within the one patience. False when they could not all be held within it.
bool lockPlaceOf(const QString& fileName, std::list<SettingsFileLock>& locks)
{
    const auto givingUp = std::chrono::steady_clock::now() + kLockPatience;
    for (;;) {
        locks.clear();
        const QStringList lockNames = lockFiles(fileName);
        for (const QString& lockFile : lockNames) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(givingUp - std::chrono::steady_clock::now());
            if (!locks.emplace_back(lockFile, fileName).lock(left))
                return false;
        }
        if (lockFiles(fileName) == lockNames)
            return true;
        if (std::chrono::steady_clock::now() >= givingUp)
            return false;
    }
}

// The failure of a save that left the old record in the backup alone: the player is told both.
SettingsWriteError backupLeft(const QString& fileName, const QString& written)
{
    return SettingsWriteError((fileName + QLatin1Char('\n') + SafeFileReplacement::backupOf(written)).toStdString());
}

} // namespace

SettingsFileStore::SettingsFileStore(const QString& application)
    : fileName_(userSettingsFile(application))
{
}

std::vector<std::string> SettingsFileStore::read(const std::string& section, const std::vector<std::string>& keys)
{
    return readingOf(foundRecord(fileName_), section, keys).texts;
}

bool SettingsFileStore::update(const std::string& section, const std::vector<std::string>& keys, const Change& change)
{
    const SettingsWriteError failed(fileName_.toStdString());
    if (!QDir().mkpath(QFileInfo(fileName_).path()))
        throw failed;
    std::list<SettingsFileLock> locks;
    if (!lockPlaceOf(fileName_, locks))
        throw failed;
    // A save in place that was killed, or could not put the old record back, left it beside: it
    // goes back first, so that the file is whole before anything else is read of it or written.
    const QString written = writtenFile(fileName_);
    if (!written.isEmpty() && !SafeFileReplacement::putBackBackup(written))
        throw backupLeft(fileName_, written);
    const FoundFile found = FoundFile::at(fileName_);
    // A folder, a named pipe or a device in the file's place is not the game's to move, and a
    // file it may not read is not the game's to replace unseen.
    if (found.state == FoundFile::Unusable)
        throw failed;
    const IniReading stored = readingOf(found, section, keys);
    const std::optional<Entries> entries = change(stored.texts);
    if (!entries)
        return false;

    // A sound file is rewritten where its bytes are, every line but the record's kept. A damaged
    // one keeps its bytes under a second name, and a new file holding the record alone takes its
    // name (a link in its place too): a rewrite would drop the lines the game cannot read.
    const QString target = stored.damaged ? fileName_ : written;
    if (target.isEmpty())
        throw failed;
    const std::string bytes = withIniEntries(stored.damaged ? std::string_view() : found.bytes, section, *entries);
    SafeFileReplacement replacement(target, found);
    std::optional<QByteArray> copy;
    const SafeFileReplacement::Outcome outcome = stored.damaged ? replacement.replaceBeside(bytes, [&] {
        copy = linkFirstFreeCopy(fileName_);
        return copy.has_value();
    })
                                                                : replacement.replace(bytes);
    if (outcome == SafeFileReplacement::Outcome::Replaced)
        return true;
    if (copy)
        ::unlink(copy->constData()); // the second name made just now: the file keeps its own
    if (outcome == SafeFileReplacement::Outcome::OldInBackup)
        throw backupLeft(fileName_, target);
    throw failed;
}
