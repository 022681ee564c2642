#include "SettingsFileLock.h"

#include "Interrupted.h"

#include <QFile>

#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

SettingsFileLock::~SettingsFileLock()
{
    if (descriptor_ < 0)
        return;
    // Removed while still held: a copy waiting on this file finds, once it holds it, that the
    // name is no longer the file's, and takes the lock again on whatever bears the name now.
    ::unlink(QFile::encodeName(fileName_).constData());
    ::close(descriptor_);
}

namespace {

// Opens the lock file, never where a link leads, and never blocked by a named pipe in its place.
int openLockFile(const QByteArray& name, const QByteArray& record)
{
    constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    for (;;) {
        const int made =
            retryingInterrupted([&name] { return ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | kFlags, 0666); });
        if (made >= 0) {
            struct stat shared = {};
            if (::stat(record.constData(), &shared) == 0) {
                // A lock file left in the writer's own group still opens read-only for the
                // other players, which the lock takes: a group not given is no failure.
                [[maybe_unused]] const bool groupGiven = ::fchown(made, uid_t(-1), shared.st_gid) == 0;
                ::fchmod(made, shared.st_mode & 0666);
            }
            return made;
        }
        if (errno != EEXIST)
            return -1;
        int opened = retryingInterrupted([&name] { return ::open(name.constData(), O_RDWR | kFlags); });
        if (opened < 0 && errno == EACCES)
            opened = retryingInterrupted([&name] { return ::open(name.constData(), O_RDONLY | kFlags); });
        // Gone between the two opens: its holder removed it as it let go.
        if (opened >= 0 || errno != ENOENT)
            return opened;
    }
}

} // namespace

bool SettingsFileLock::lock(std::chrono::milliseconds patience)
{
    const QByteArray name = QFile::encodeName(fileName_);
    const auto givingUp = std::chrono::steady_clock::now() + patience;
    for (;;) {
        const int descriptor = openLockFile(name, QFile::encodeName(record_));
        if (descriptor < 0)
            return false;
        struct stat opened = {};
        if (::fstat(descriptor, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            ::close(descriptor);
            return false;
        }
        if (retryingInterrupted([descriptor] { return ::flock(descriptor, LOCK_EX | LOCK_NB); }) == 0) {
            struct stat named = {};
            if (::lstat(name.constData(), &named) == 0 && named.st_dev == opened.st_dev
                && named.st_ino == opened.st_ino) {
                // A lock file the library finds recent is one it leaves alone (when the game may
                // write it).
                ::futimens(descriptor, nullptr);
                descriptor_ = descriptor;
                return true;
            }
            ::close(descriptor); // its holder removed it as it let go
        } else {
            const int error = errno;
            ::close(descriptor);
            if (error != EWOULDBLOCK)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (std::chrono::steady_clock::now() >= givingUp)
            return false;
    }
}
