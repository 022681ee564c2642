/*
 * Opens the name once without blocking, then takes everything from that one descriptor: type,
 * mode, owner, identity, access list and bytes, so that all of them describe the same file. A
 * missing file is told apart from one that cannot be opened or is no regular file. The size is
 * checked twice: first against what fstat reports, then again while reading, since the file can
 * grow after the first check.
 */
#include "FoundFile.h"

#include "FileAccessList.h"
#include "Interrupted.h"
#include "OpenFile.h"

#include <QFile>

#include <optional>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

// Far more than any record takes, even with a long name.
constexpr std::size_t kLargestSettingsFile = 1 << 20;

} // namespace

FoundFile FoundFile::at(const QString& fileName)
{
    FoundFile found;
    OpenFile file(retryingInterrupted([&fileName] {
        return ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    }));
    struct stat status = {};
    if (file.get() < 0) {
        // Only ENOENT means nothing is there; any other failure to open, such as a refused
        // permission, is Unusable.
        found.state = errno == ENOENT ? Missing : Unusable;
        return found;
    }
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        found.state = Unusable;
        return found;
    }
    found.state = Regular;
    found.permissions = status.st_mode & 07777;
    found.owner = status.st_uid;
    found.group = status.st_gid;
    found.device = status.st_dev;
    found.inode = status.st_ino;
    found.names = status.st_nlink;
    const std::optional<std::string> accessList = accessListOf(file.get());
    found.accessListRead = accessList.has_value();
    found.accessList = accessList.value_or(std::string());
    if (std::size_t(status.st_size) > kLargestSettingsFile) {
        found.tooLarge = true;
        return found;
    }
    char buffer[65536];
    for (;;) {
        const ssize_t got = retryingInterrupted([&] { return ::read(file.get(), buffer, sizeof buffer); });
        if (got < 0) {
            found.state = Unusable;
            return found;
        }
        if (got == 0)
            return found;
        found.bytes.append(buffer, std::size_t(got));
        if (found.bytes.size() > kLargestSettingsFile) {
            // The bytes are dropped, so that a file found too large never passes as read.
            found.bytes.clear();
            found.tooLarge = true;
            return found;
        }
    }
}

bool FoundFile::holds(const QString& fileName, std::string_view bytes)
{
    const FoundFile readBack = at(fileName);
    return readBack.state == Regular && !readBack.tooLarge && readBack.bytes == bytes;
}
