#include "QtSettingsStore.h"

#include "IniReading.h"
#include "IniWriting.h"
#include "Interrupted.h"
#include "SettingsFileLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <list>
#include <optional>
#include <string_view>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

// Far more than any record takes, even with a long name: a larger file is damage, and is never
// read whole (a sparse file of many gigabytes would fill the memory).
constexpr std::size_t kLargestSettingsFile = 1 << 20;

// How long a save waits for another copy of the game that is saving: a save takes milliseconds,
// and the window does not answer while it waits.
constexpr std::chrono::seconds kLockPatience(3);

// A new file is written beside the one it replaces under the file's name, this marker and eight
// hexadecimal digits: a name of the game's own, which no player gives a copy of the file.
constexpr std::string_view kTemporaryMarker = ".orvane-new~";
constexpr int kTemporaryDigits = 8;

// Where a file's POSIX access control list is kept (as cp --preserve and editors copy it).
constexpr const char* kAccessList = "system.posix_acl_access";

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
    // An interrupted close is never made again: on Linux the descriptor is closed all the same,
    // and its number may already be another thread's. Nothing is lost by it, as every file the
    // game writes is flushed before it is closed.
    bool close()
    {
        const int descriptor = std::exchange(descriptor_, -1);
        return ::close(descriptor) == 0 || errno == EINTR;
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
    // Who may read and write it: a regular file's mode, owner, group and access control list
    // (empty when it has none); whether that list could be read.
    mode_t permissions = 0;
    uid_t owner = 0;
    gid_t group = 0;
    std::string accessList;
    bool accessListRead = true;
    dev_t device = 0;
    ino_t inode = 0;
};

// A file's access control list, in the form the kernel keeps it: empty when it has none, or its
// file system knows none. Nothing when it cannot be read.
std::optional<std::string> accessListOf(int descriptor)
{
    std::string list(256, '\0');
    for (;;) {
        const ssize_t size = ::fgetxattr(descriptor, kAccessList, list.data(), list.size());
        if (size >= 0) {
            list.resize(std::size_t(size));
            return list;
        }
        if (errno == ENODATA || errno == ENOTSUP)
            return std::string();
        if (errno != ERANGE)
            return std::nullopt;
        list.resize(list.size() * 4);
    }
}

// Reads the file without ever waiting on it (a named pipe or a device in its place is no
// regular file, and opening it does not block) and never more than a settings file can hold.
FoundFile findFile(const QString& fileName)
{
    FoundFile found;
    OpenFile file(retryingInterrupted([&fileName] {
        return ::open(nativePath(fileName).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    }));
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
    found.owner = status.st_uid;
    found.group = status.st_gid;
    found.device = status.st_dev;
    found.inode = status.st_ino;
    const std::optional<std::string> accessList = accessListOf(file.get());
    found.accessListRead = accessList.has_value();
    found.accessList = accessList.value_or(std::string());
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

// Whether the file holds exactly the bytes, as read back from the disk's side.
bool holds(const QString& fileName, std::string_view bytes)
{
    const FoundFile readBack = findFile(fileName);
    return readBack.state == FoundFile::Regular && !readBack.tooLarge && readBack.bytes == bytes;
}

// The folder's own entries (a rename, a new name) reach the disk.
bool syncFolder(const QString& folder)
{
    OpenFile opened(retryingInterrupted(
        [&folder] { return ::open(nativePath(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }));
    return opened.get() >= 0 && retryingInterrupted([&opened] { return ::fsync(opened.get()); }) == 0 && opened.close();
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

bool isTemporaryOf(std::string_view name, std::string_view fileName)
{
    if (!name.starts_with(fileName) || !name.substr(fileName.size()).starts_with(kTemporaryMarker))
        return false;
    const std::string_view digits = name.substr(fileName.size() + kTemporaryMarker.size());
    return digits.size() == kTemporaryDigits && digits.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// Removes the new files that saves killed before their rename left beside the file: regular
// files named as the game names its own, and nothing else, whatever its name. Only under the
// lock, where no other copy of the game is writing one, and only once the new record is in place.
void removeLeftTemporaries(const QString& fileName)
{
    const QFileInfo file(fileName);
    DIR* folder = ::opendir(nativePath(file.path()).constData());
    if (!folder)
        return;
    const QByteArray name = nativePath(file.fileName());
    while (const dirent* entry = ::readdir(folder)) {
        struct stat status = {};
        if (isTemporaryOf(entry->d_name, std::string_view(name.constData(), std::size_t(name.size())))
            && ::fstatat(::dirfd(folder), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode))
            ::unlinkat(::dirfd(folder), entry->d_name, 0);
    }
    ::closedir(folder);
}

// Gives a new file the owner, group and access control list of the file it replaces, as far as
// the writer may: false when some of it could not be given (a group the writer is not in, a
// file of another user's).
bool shareAsBefore(int descriptor, const FoundFile& old)
{
    struct stat made = {};
    if (::fstat(descriptor, &made) != 0 || !old.accessListRead)
        return false;
    if ((made.st_uid != old.owner || made.st_gid != old.group) && ::fchown(descriptor, old.owner, old.group) != 0)
        return false;
    if (!old.accessList.empty())
        return ::fsetxattr(descriptor, kAccessList, old.accessList.data(), old.accessList.size(), 0) == 0;
    // A list the folder's default one gave the new file goes: the old file had none.
    return ::fremovexattr(descriptor, kAccessList) == 0 || errno == ENODATA || errno == ENOTSUP;
}

// A new file written beside the old one; its name is empty when it was not written because it
// could not share as the old one did and that was asked for.
struct NewFile
{
    QString name;
    bool sharedAsBefore = true;
};

// Writes the bytes to a new file beside the given one, which shares as the old file did (owner,
// group, access control list and mode) as far as the writer may, or as a new file does when there
// was none; checking every step: the whole write, the flush to the disk, the closing, and the
// bytes as read back. Nothing when a step failed, the new file then removed.
std::optional<NewFile> writeBeside(const QString& fileName, std::string_view bytes, const FoundFile& old,
                                   bool onlySharedAsBefore)
{
    const bool replacing = old.state == FoundFile::Regular;
    QString temporary;
    int descriptor = -1;
    for (int attempt = 0; descriptor < 0 && attempt < 100; ++attempt) {
        temporary = fileName + QLatin1String(kTemporaryMarker.data(), qsizetype(kTemporaryMarker.size()))
            + QStringLiteral("%1").arg(QRandomGenerator::global()->generate(), kTemporaryDigits, 16, QLatin1Char('0'));
        descriptor = retryingInterrupted([&] {
            return ::open(nativePath(temporary).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          replacing ? old.permissions & 0777 : 0666);
        });
        if (descriptor < 0 && errno != EEXIST)
            return std::nullopt;
    }
    if (descriptor < 0)
        return std::nullopt;
    OpenFile file(descriptor);
    const bool shared = !replacing || shareAsBefore(descriptor, old);
    if (!shared && onlySharedAsBefore) {
        ::unlink(nativePath(temporary).constData());
        return NewFile{{}, false};
    }
    // The mode is set again past the user's file mode mask, which the creation applied, and once
    // the owner is given, which takes the set-user and set-group bits away.
    const bool written = (!replacing || retryingInterrupted([&] { return ::fchmod(descriptor, old.permissions); }) == 0)
        && writeAll(descriptor, bytes) && retryingInterrupted([&] { return ::fsync(descriptor); }) == 0
        && file.close();
    if (!written || !holds(temporary, bytes)) {
        ::unlink(nativePath(temporary).constData());
        return std::nullopt;
    }
    return NewFile{temporary, shared};
}

// Writes the bytes over the file itself, for a file whose owner, group or access control list a
// new file could not be given: rather than narrowing who may read the record, as careful editors
// do. The room is reserved first, so that a full disk fails the save before a byte changes.
bool rewriteInPlace(const QString& fileName, std::string_view bytes, const FoundFile& old)
{
    OpenFile file(retryingInterrupted([&fileName] {
        return ::open(nativePath(fileName).constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    }));
    struct stat status = {};
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0 || status.st_dev != old.device
        || status.st_ino != old.inode)
        return false;
    if (retryingInterrupted([&] { return ::fallocate(file.get(), FALLOC_FL_KEEP_SIZE, 0, off_t(bytes.size())); }) != 0
        && errno != EOPNOTSUPP)
        return false;
    return writeAll(file.get(), bytes)
        && retryingInterrupted([&] { return ::ftruncate(file.get(), off_t(bytes.size())); }) == 0
        && retryingInterrupted([&] { return ::fsync(file.get()); }) == 0 && file.close() && holds(fileName, bytes);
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
    // One patience for both locks: the failure is said within it whatever holds them.
    const auto givingUp = std::chrono::steady_clock::now() + kLockPatience;
    std::list<SettingsFileLock> locks;
    for (const QString& lockFile : lockFiles(fileName_)) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(givingUp - std::chrono::steady_clock::now());
        if (!locks.emplace_back(lockFile).lock(left))
            throw failed;
    }
    const FoundFile found = findFile(fileName_);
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
    // name (a link in its place too): a rewrite would drop the lines the game cannot read. The
    // file's name leads to the old file or to the new one at every instant, whole.
    const QString target = stored.damaged ? fileName_ : writtenFile(fileName_);
    if (target.isEmpty())
        throw failed;
    const std::string bytes = withIniEntries(stored.damaged ? std::string_view() : found.bytes, section, *entries);
    // A sound file that a new one could not share as it did is written over where it is.
    const std::optional<NewFile> written = writeBeside(target, bytes, found, !stored.damaged);
    if (!written || (written->name.isEmpty() && !rewriteInPlace(target, bytes, found)))
        throw failed;
    if (!written->name.isEmpty()) {
        const QByteArray temporary = nativePath(written->name);
        const std::optional<QByteArray> copy = stored.damaged ? linkFirstFreeCopy(fileName_) : std::nullopt;
        if ((stored.damaged && !copy)
            || retryingInterrupted([&] { return ::rename(temporary.constData(), nativePath(target).constData()); })
                != 0) {
            ::unlink(temporary.constData());
            if (copy)
                ::unlink(copy->constData()); // the second name made just now: the file keeps its own
            throw failed;
        }
    }
    // The new record is in place: nothing that follows undoes it, and nothing that follows makes
    // the save a failure.
    removeLeftTemporaries(target);
    if (!syncFolder(QFileInfo(target).path()))
        std::fputs(QCoreApplication::translate("QtSettingsStore",
                                               "orvane : %1 : le meilleur score est enregistré, mais son dossier "
                                               "n'a pas pu être écrit sur le disque\n")
                       .arg(target)
                       .toUtf8()
                       .constData(),
                   stderr);
    return true;
}
