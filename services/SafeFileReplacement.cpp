#include "SafeFileReplacement.h"

#include "FileAccessList.h"
#include "Interrupted.h"
#include "OpenFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A new file is written beside the one it replaces under the file's name, this marker and eight
// hexadecimal digits: a name of the game's own, which no player gives a copy of the file.
constexpr std::string_view kTemporaryMarker = ".orvane-new~";
constexpr int kTemporaryDigits = 8;
// The old bytes of a file written in place, beside it.
constexpr std::string_view kBackupMarker = ".orvane-old~";

QByteArray nativePath(const QString& path)
{
    return QFile::encodeName(path);
}

bool writeAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = retryingInterrupted([&] { return ::write(descriptor, bytes.data(), bytes.size()); });
        if (written <= 0)
            return false;
        bytes.remove_prefix(std::size_t(written));
    }
    return true;
}

// The folder's own entries (a rename, a new name, a name removed) reach the disk.
bool syncFolder(const QString& fileName)
{
    const QString folder = QFileInfo(fileName).path();
    OpenFile opened(retryingInterrupted(
        [&folder] { return ::open(nativePath(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }));
    return opened.get() >= 0 && retryingInterrupted([&opened] { return ::fsync(opened.get()); }) == 0 && opened.close();
}

// Once the new bytes are in place nothing undoes them: a folder that could not be flushed is
// only told.
void syncFolderOrTell(const QString& fileName)
{
    if (!syncFolder(fileName))
        std::fputs(QCoreApplication::translate("SafeFileReplacement",
                                               "orvane : %1 : le meilleur score est enregistré, mais son dossier "
                                               "n'a pas pu être écrit sur le disque\n")
                       .arg(fileName)
                       .toUtf8()
                       .constData(),
                   stderr);
}

bool removeName(const QString& fileName)
{
    return ::unlink(nativePath(fileName).constData()) == 0;
}

bool isTemporaryOf(std::string_view name, std::string_view fileName)
{
    if (!name.starts_with(fileName) || !name.substr(fileName.size()).starts_with(kTemporaryMarker))
        return false;
    const std::string_view digits = name.substr(fileName.size() + kTemporaryMarker.size());
    return digits.size() == kTemporaryDigits && digits.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// Gives a new file the owner, group and access control list of the file it replaces, as far as
// the writer may: the group alone when the owner cannot be given (a file of another player's, of
// a group the writer is in), so that the players of the group keep reading and writing it. False
// when some of it could not be given.
bool shareAsBefore(int descriptor, const FoundFile& old)
{
    struct stat made = {};
    if (::fstat(descriptor, &made) != 0 || !old.accessListRead)
        return false;
    bool owned = true;
    if ((made.st_uid != old.owner || made.st_gid != old.group) && ::fchown(descriptor, old.owner, old.group) != 0) {
        owned = false;
        // The group alone, when the writer is one of it; the answer is false either way.
        [[maybe_unused]] const bool groupKept =
            made.st_gid == old.group || ::fchown(descriptor, uid_t(-1), old.group) == 0;
    }
    // A list the folder's default one gave the new file goes when the old file had none.
    return setAccessList(descriptor, old.accessList) && owned;
}

// A new file written beside the old one; its name is empty when it was not written because it
// could not share as the old one did and that was asked for.
struct NewFile
{
    QString name;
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
    if (replacing && !shareAsBefore(descriptor, old) && onlySharedAsBefore) {
        removeName(temporary);
        return NewFile{};
    }
    // The mode is set again past the user's file mode mask, which the creation applied, and once
    // the owner is given, which takes the set-user and set-group bits away.
    const bool written = (!replacing || retryingInterrupted([&] { return ::fchmod(descriptor, old.permissions); }) == 0)
        && writeAll(descriptor, bytes) && retryingInterrupted([&] { return ::fsync(descriptor); }) == 0
        && file.close();
    if (!written || !FoundFile::holds(temporary, bytes)) {
        removeName(temporary);
        return std::nullopt;
    }
    return NewFile{temporary};
}

// Writes the bytes over the file where it is (the one found, not another put at its name since),
// cuts it to their length, flushes it, and reads it back.
bool writeOver(const QString& fileName, std::string_view bytes, const FoundFile& file)
{
    OpenFile opened(retryingInterrupted([&fileName] {
        return ::open(nativePath(fileName).constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    }));
    struct stat status = {};
    if (opened.get() < 0 || ::fstat(opened.get(), &status) != 0 || status.st_dev != file.device
        || status.st_ino != file.inode)
        return false;
    return writeAll(opened.get(), bytes)
        && retryingInterrupted([&] { return ::ftruncate(opened.get(), off_t(bytes.size())); }) == 0
        && retryingInterrupted([&] { return ::fsync(opened.get()); }) == 0 && opened.close()
        && FoundFile::holds(fileName, bytes);
}

} // namespace

SafeFileReplacement::SafeFileReplacement(QString fileName, FoundFile old)
    : fileName_(std::move(fileName))
    , old_(std::move(old))
{
}

QString SafeFileReplacement::backupOf(const QString& fileName)
{
    return fileName + QLatin1String(kBackupMarker.data(), qsizetype(kBackupMarker.size()));
}

std::optional<FoundFile> SafeFileReplacement::backupFound(const QString& fileName)
{
    // Only a regular file under the name: a link there is none of the game's.
    const QString backup = backupOf(fileName);
    struct stat status = {};
    if (::lstat(nativePath(backup).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return FoundFile::at(backup);
}

bool SafeFileReplacement::putBackBackup(const QString& fileName)
{
    const std::optional<FoundFile> backup = backupFound(fileName);
    if (!backup)
        return true;
    if (backup->state != FoundFile::Regular || backup->tooLarge
        || !writeOver(fileName, backup->bytes, FoundFile::at(fileName)) || !removeName(backupOf(fileName)))
        return false;
    syncFolderOrTell(fileName);
    return true;
}

SafeFileReplacement::Outcome SafeFileReplacement::replace(std::string_view bytes)
{
    if (old_.names > 1)
        return writeInPlace(bytes);
    const std::optional<NewFile> written = writeBeside(fileName_, bytes, old_, true);
    if (!written)
        return Outcome::OldKept;
    return written->name.isEmpty() ? writeInPlace(bytes) : renamed(written->name);
}

SafeFileReplacement::Outcome SafeFileReplacement::replaceBeside(std::string_view bytes,
                                                                const std::function<bool()>& keepOld)
{
    const std::optional<NewFile> written = writeBeside(fileName_, bytes, old_, false);
    if (!written)
        return Outcome::OldKept;
    if (!keepOld()) {
        removeName(written->name);
        return Outcome::OldKept;
    }
    return renamed(written->name);
}

SafeFileReplacement::Outcome SafeFileReplacement::renamed(const QString& temporary)
{
    if (retryingInterrupted([&] {
            return ::rename(nativePath(temporary).constData(), nativePath(fileName_).constData());
        }) != 0) {
        removeName(temporary);
        return Outcome::OldKept;
    }
    removeLeftTemporaries();
    syncFolderOrTell(fileName_);
    return Outcome::Replaced;
}

SafeFileReplacement::Outcome SafeFileReplacement::writeInPlace(std::string_view bytes)
{
    // The backup is whole whenever it bears its name: written beside, flushed, read back, renamed,
    // and its name flushed, before a byte of the file changes.
    const QString backup = backupOf(fileName_);
    const std::optional<NewFile> copy = writeBeside(fileName_, old_.bytes, old_, false);
    if (!copy)
        return Outcome::OldKept;
    if (retryingInterrupted([&] {
            return ::rename(nativePath(copy->name).constData(), nativePath(backup).constData());
        }) != 0) {
        removeName(copy->name);
        return Outcome::OldKept;
    }
    if (!syncFolder(fileName_)) {
        removeName(backup);
        return Outcome::OldKept;
    }
    if (writeOver(fileName_, bytes, old_)) {
        // While the backup is there it is what is read: the new record is kept once it is gone.
        if (!removeName(backup))
            return Outcome::OldInBackup;
        removeLeftTemporaries();
        syncFolderOrTell(fileName_);
        return Outcome::Replaced;
    }
    if (!writeOver(fileName_, old_.bytes, old_) || !removeName(backup))
        return Outcome::OldInBackup;
    syncFolderOrTell(fileName_);
    return Outcome::OldKept;
}

// Removes the new files that saves killed before their rename left beside the file: regular
// files named as the game names its own, and nothing else, whatever its name; never the file
// that the record's name leads to, whatever its name. Only under the locks, where no other copy
// of the game is writing one, and only once the new record is in place.
void SafeFileReplacement::removeLeftTemporaries() const
{
    const QFileInfo file(fileName_);
    DIR* folder = ::opendir(nativePath(file.path()).constData());
    if (!folder)
        return;
    const QByteArray name = nativePath(file.fileName());
    while (const dirent* entry = ::readdir(folder)) {
        struct stat status = {};
        if (isTemporaryOf(entry->d_name, std::string_view(name.constData(), std::size_t(name.size())))
            && ::fstatat(::dirfd(folder), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode)
            && !(old_.state == FoundFile::Regular && status.st_dev == old_.device && status.st_ino == old_.inode))
            ::unlinkat(::dirfd(folder), entry->d_name, 0);
    }
    ::closedir(folder);
}
