#include "QtSettingsStore.h"

#include "IniReading.h"
#include "IniWriting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Far more than any record takes, even with a long name: a larger file is damage, and is never
// read whole (a sparse file of many gigabytes would fill the memory).
constexpr std::size_t kLargestSettingsFile = 1 << 20;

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

// A file descriptor closed when it goes out of scope, unless its closing is checked by hand.
class OpenFile
{
public:
    explicit OpenFile(int descriptor) : descriptor_(descriptor) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile()
    {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }
    int get() const { return descriptor_; }
    // Closes now; false when the system reports an error, which network file systems report here.
    bool close()
    {
        const int descriptor = std::exchange(descriptor_, -1);
        return ::close(descriptor) == 0;
    }

private:
    int descriptor_;
};

// What is found at the file's place.
struct FoundFile
{
    enum State { Missing, Regular, Unusable }; // Unusable: cannot be read, or is no regular file
    State state = Missing;
    std::string bytes;  // a regular file's, unless it is too large
    bool tooLarge = false;
    mode_t permissions = 0;
};

// Reads the file without ever waiting on it (a named pipe or a device in its place is no
// regular file, and opening it does not block) and never more than a settings file can hold.
FoundFile findFile(const QString& fileName)
{
    FoundFile found;
    OpenFile file(::open(nativePath(fileName).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat status = {};
    if (file.get() < 0) {
        found.state = errno == ENOENT ? FoundFile::Missing : FoundFile::Unusable;
        return found;
    }
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        found.state = FoundFile::Unusable;
        return found;
    }
    found.state = FoundFile::Regular;
    found.permissions = status.st_mode & 07777;
    if (std::size_t(status.st_size) > kLargestSettingsFile) {
        found.tooLarge = true;
        return found;
    }
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            found.state = FoundFile::Unusable;
            return found;
        }
        if (got == 0)
            return found;
        found.bytes.append(buffer, std::size_t(got));
        if (found.bytes.size() > kLargestSettingsFile) {
            found.bytes.clear();
            found.tooLarge = true;
            return found;
        }
    }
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

bool writeAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(std::size_t(written));
    }
    return true;
}

// The folder's own entry of a rename reaches the disk.
bool syncFolder(const QString& folder)
{
    OpenFile opened(::open(nativePath(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return opened.get() >= 0 && ::fsync(opened.get()) == 0 && opened.close();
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

// Replaces the file with the bytes, or leaves it whole: every step is checked (the whole write,
// the flush to the disk, the closing, the rename), and a new file takes the old one's place only
// once all have succeeded. Returns false when one failed.
bool replaceFile(const QString& fileName, std::string_view bytes, mode_t permissions)
{
    const QString target = writtenFile(fileName);
    if (target.isEmpty())
        return false;
    QString temporary;
    int descriptor = -1;
    for (int attempt = 0; descriptor < 0 && attempt < 100; ++attempt) {
        temporary = target + QStringLiteral(".%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        descriptor = ::open(nativePath(temporary).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                            permissions ? permissions : 0666);
        if (descriptor < 0 && errno != EEXIST)
            return false;
    }
    if (descriptor < 0)
        return false;
    OpenFile file(descriptor);
    const bool replaced = (!permissions || ::fchmod(descriptor, permissions) == 0) && writeAll(descriptor, bytes)
        && ::fsync(descriptor) == 0 && file.close()
        && ::rename(nativePath(temporary).constData(), nativePath(target).constData()) == 0;
    if (!replaced) {
        ::unlink(nativePath(temporary).constData());
        return false;
    }
    return syncFolder(QFileInfo(target).path());
}

// Moves the file to a new name, never replacing anything there, a dangling link included, and
// never following a link: a rename within the folder, never a copy.
bool renameWithoutReplacing(const QByteArray& from, const QByteArray& to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without such a rename: a second name, then the first one goes.
    return ::link(from.constData(), to.constData()) == 0 && ::unlink(from.constData()) == 0;
}

} // namespace

QtSettingsStore::QtSettingsStore(const QString& application)
    : fileName_(userSettingsFile(application))
{
}

std::vector<std::string> QtSettingsStore::read(const std::string& section, const std::vector<std::string>& keys)
{
    return readingOf(findFile(fileName_), section, keys).texts;
}

bool QtSettingsStore::update(const std::string& section, const std::vector<std::string>& keys, const Change& change)
{
    const SettingsWriteError failed(fileName_.toStdString());
    if (!QDir().mkpath(QFileInfo(fileName_).path()))
        throw failed;
    // The settings library's own lock: no other copy of the game, of this version or an earlier
    // one, writes between the reading and the write.
    QLockFile lock(fileName_ + QStringLiteral(".lock"));
    if (!lock.lock())
        throw failed;
    FoundFile found = findFile(fileName_);
    // A folder, a named pipe or a device in the file's place is not the game's to move, and a
    // file it may not read is not the game's to replace unseen.
    if (found.state == FoundFile::Unusable)
        throw failed;
    const IniReading stored = readingOf(found, section, keys);
    const std::optional<Entries> entries = change(stored.texts);
    if (!entries)
        return false;
    if (stored.damaged) {
        setAsideDamagedFile();
        found = FoundFile{};
    }
    const std::string bytes = withIniEntries(found.bytes, section, *entries);
    if (!replaceFile(fileName_, bytes, found.permissions))
        throw failed;
    // Read back before the record is said to be kept.
    std::vector<std::string> names;
    std::vector<std::string> texts;
    for (const auto& [key, text] : *entries) {
        names.push_back(key);
        texts.push_back(text);
    }
    if (readingOf(findFile(fileName_), section, names).texts != texts)
        throw failed;
    return true;
}

void QtSettingsStore::setAsideDamagedFile() const
{
    // A damaged file is moved aside, whole, under the first name that no earlier copy holds
    // (Orvane.conf.damaged, then .damaged.2, .damaged.3 ...), and the record is written afresh:
    // nothing the game finds is ever deleted, and a rewrite would drop the lines it cannot read.
    const QByteArray from = nativePath(fileName_);
    const QByteArray copies = nativePath(fileName_ + QStringLiteral(".damaged"));
    for (int copy = 1;; ++copy) {
        const QByteArray to = copy == 1 ? copies : copies + '.' + QByteArray::number(copy);
        if (renameWithoutReplacing(from, to))
            return;
        if (errno != EEXIST)
            throw SettingsWriteError(fileName_.toStdString());
    }
}
