// Loaded with LD_PRELOAD into a program that writes the settings file, it makes one step of the
// file's save fail as a full disk, a quota, a network file system or a faulty disk make it fail,
// or it kills the program there:
//
//   ORVANE_FAULT=STEP        the step and its error:
//       create        creating the new file            ENOSPC (no inode left)
//       no-space      writing it                       ENOSPC, the first half of the bytes
//                     written (a disk filled in the middle of the write)
//       quota         writing it                       EDQUOT
//       corrupt       writing it: other bytes reach the file, and the write reports success
//       mode          setting its mode                 EPERM
//       sync          flushing it to the disk          EIO
//       close         closing it                       EIO (the descriptor is closed all the same)
//       link          the second name of a damaged file EIO
//       rename        the rename over the old file,    EIO
//                     or of the backup to its name
//       cut           cutting a file written in place to its new length        EIO
//       remove        removing a name (the backup once the new bytes are whole) EIO
//       folder-open   opening the folder itself        EACCES (a folder of mode 0333 or 0300)
//       folder-sync   flushing the folder itself       EIO
//       interrupted   the first call of every step fails with EINTR, as when a signal arrives; a
//                     closing so interrupted (of the new file, of the folder) has closed the
//                     descriptor all the same, as Linux does
//       lock-taken    as the save locks the lock file it opened, another copy that was letting
//                     it go removes it, and a third one makes a new one at its name and locks
//                     that (here, on a descriptor of its own, never let go)
//   ORVANE_FAULT_AT=N[,N...]         the calls of the step that are faulted, counted from 1 over the
//                                    settings files (a save in place writes, flushes and closes
//                                    its backup first, then the file): the first when not given
//   ORVANE_FAULT_KILL=before|after   kills the program with SIGKILL just before or just after the
//                                    step's call, instead of failing it
//   ORVANE_FAULT_FOLDER=PATH         the settings folder
//
// Only the files of that folder are touched (the settings file, whatever is written to take its
// place, named or not) and the folder itself, and not the lock file but by lock-taken: a disk with
// a block or two free has room for the lock and none for the record.

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <utility>

#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

template<typename Function>
Function* next(const char* name)
{
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

bool isFault(const char* fault)
{
    const char* chosen = std::getenv("ORVANE_FAULT");
    return chosen && std::strcmp(chosen, fault) == 0;
}

std::string folder()
{
    const char* chosen = std::getenv("ORVANE_FAULT_FOLDER");
    return chosen ? chosen : "";
}

bool isSettingsPath(const std::string& path)
{
    return !folder().empty() && path.starts_with(folder() + '/') && !path.ends_with(".lock");
}

std::string pathOf(int descriptor)
{
    char path[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
    const ssize_t length = readlink(link.c_str(), path, sizeof path - 1);
    return length > 0 ? std::string(path, std::size_t(length)) : std::string();
}

bool isSettingsFile(int descriptor)
{
    return isSettingsPath(pathOf(descriptor));
}

// Once for each step: whether this call is the step's first, to be interrupted.
bool interruptsFirst(bool& interrupted)
{
    return isFault("interrupted") && !std::exchange(interrupted, true);
}

// Whether this call of the step is one ORVANE_FAULT_AT names.
bool isFaultedCall(const char* step)
{
    static std::map<std::string, int> calls;
    const int call = ++calls[step];
    const char* chosen = std::getenv("ORVANE_FAULT_AT");
    std::istringstream numbers(chosen ? chosen : "1");
    std::string number;
    while (std::getline(numbers, number, ','))
        if (std::atoi(number.c_str()) == call)
            return true;
    return false;
}

// Whether this call, of the given step, on a settings file or not, is one to fault. Counts the
// call: asked once for each call.
bool hits(const char* step, bool onSettings)
{
    return onSettings && isFault(step) && isFaultedCall(step);
}

// A call that `hits` chose or not: made as it is, failed with the error, or made the moment the
// program is killed.
template<typename Call>
auto faulted(bool hit, int error, Call call) -> decltype(call())
{
    if (!hit)
        return call();
    const char* kill = std::getenv("ORVANE_FAULT_KILL");
    if (kill && std::strcmp(kill, "before") == 0)
        raise(SIGKILL);
    if (kill && std::strcmp(kill, "after") == 0) {
        call();
        raise(SIGKILL);
    }
    errno = error;
    return -1;
}

} // namespace

extern "C" int open(const char* path, int flags, ...)
{
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list arguments;
        va_start(arguments, flags);
        mode = va_arg(arguments, mode_t);
        va_end(arguments);
    }
    static bool interrupted = false;
    static bool folderInterrupted = false;
    const bool creates = (flags & O_CREAT) && isSettingsPath(path);
    const bool opensFolder = (flags & O_DIRECTORY) && !folder().empty() && path == folder();
    if ((creates && interruptsFirst(interrupted)) || (opensFolder && interruptsFirst(folderInterrupted))) {
        errno = EINTR;
        return -1;
    }
    const auto real = [&] { return next<int(const char*, int, ...)>("open")(path, flags, mode); };
    return opensFolder ? faulted(hits("folder-open", true), EACCES, real) : faulted(hits("create", creates), ENOSPC, real);
}

extern "C" ssize_t write(int descriptor, const void* bytes, size_t count)
{
    static bool interrupted = false;
    const bool onSettings = isSettingsFile(descriptor);
    if (onSettings && interruptsFirst(interrupted)) {
        errno = EINTR;
        return -1;
    }
    const auto real = next<ssize_t(int, const void*, size_t)>("write");
    if (onSettings && isFault("corrupt") && count > 0 && isFaultedCall("corrupt")) {
        std::string changed(static_cast<const char*>(bytes), count);
        changed[count / 2] ^= 0x01;
        return real(descriptor, changed.data(), count);
    }
    // A disk that fills in the middle of a write: the first half is written, the call after it
    // fails (and counts as no call of the step's).
    static bool full = false;
    if (onSettings && std::exchange(full, false)) {
        errno = ENOSPC;
        return -1;
    }
    const bool quota = isFault("quota");
    const bool hit = hits(quota ? "quota" : "no-space", onSettings);
    if (hit && !quota && count > 1 && !std::getenv("ORVANE_FAULT_KILL")) {
        full = true;
        return real(descriptor, bytes, count / 2);
    }
    return faulted(hit, quota ? EDQUOT : ENOSPC, [&] { return real(descriptor, bytes, count); });
}

// A call on a descriptor, of a step of its own: interrupted the first time, then faulted as
// `faulted` says.
template<typename Call>
int onDescriptor(int descriptor, const char* step, int error, bool& interrupted, Call call)
{
    const bool onSettings = isSettingsFile(descriptor);
    if (onSettings && interruptsFirst(interrupted)) {
        errno = EINTR;
        return -1;
    }
    return faulted(hits(step, onSettings), error, call);
}

extern "C" int fchmod(int descriptor, mode_t mode)
{
    static bool interrupted = false;
    return onDescriptor(descriptor, "mode", EPERM, interrupted,
                        [&] { return next<int(int, mode_t)>("fchmod")(descriptor, mode); });
}

extern "C" int fsync(int descriptor)
{
    static bool interrupted = false;
    const std::string path = pathOf(descriptor);
    const bool onFolder = !folder().empty() && path == folder();
    if ((isSettingsPath(path) || onFolder) && interruptsFirst(interrupted)) {
        errno = EINTR;
        return -1;
    }
    const auto real = [descriptor] { return next<int(int)>("fsync")(descriptor); };
    return onFolder ? faulted(hits("folder-sync", true), EIO, real) : faulted(hits("sync", isSettingsPath(path)), EIO, real);
}

extern "C" int close(int descriptor)
{
    // The closing of a file written, not of one read. The descriptor is closed all the same, as
    // the system does when it reports an error here.
    static bool interrupted = false;
    static bool folderInterrupted = false;
    const int flags = fcntl(descriptor, F_GETFL);
    const bool onSettings = flags >= 0 && (flags & O_ACCMODE) != O_RDONLY && isSettingsFile(descriptor);
    const bool onFolder = !folder().empty() && pathOf(descriptor) == folder();
    const auto real = next<int(int)>("close");
    if ((onSettings && interruptsFirst(interrupted)) || (onFolder && interruptsFirst(folderInterrupted))) {
        real(descriptor);
        errno = EINTR;
        return -1;
    }
    const bool hit = hits("close", onSettings);
    if (hit && !std::getenv("ORVANE_FAULT_KILL")) {
        real(descriptor);
        errno = EIO;
        return -1;
    }
    return faulted(hit, EIO, [&] { return real(descriptor); });
}

extern "C" int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags)
{
    static bool interrupted = false;
    const bool onSettings = isSettingsPath(to);
    if (onSettings && interruptsFirst(interrupted)) {
        errno = EINTR;
        return -1;
    }
    return faulted(hits("link", onSettings), EIO, [&] {
        return next<int(int, const char*, int, const char*, int)>("linkat")(fromFolder, from, toFolder, to, flags);
    });
}

extern "C" int rename(const char* from, const char* to)
{
    static bool interrupted = false;
    const bool onSettings = isSettingsPath(to);
    if (onSettings && interruptsFirst(interrupted)) {
        errno = EINTR;
        return -1;
    }
    return faulted(hits("rename", onSettings), EIO, [&] { return next<int(const char*, const char*)>("rename")(from, to); });
}

extern "C" int flock(int descriptor, int operation)
{
    static bool taken = false;
    const std::string path = pathOf(descriptor);
    if (isFault("lock-taken") && (operation & LOCK_EX) && !folder().empty() && path.starts_with(folder() + '/')
        && path.ends_with(".lock") && !std::exchange(taken, true)) {
        unlink(path.c_str());
        const int third = next<int(const char*, int, ...)>("open")(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        next<int(int, int)>("flock")(third, LOCK_EX);
    }
    return next<int(int, int)>("flock")(descriptor, operation);
}

extern "C" int ftruncate(int descriptor, off_t length)
{
    static bool interrupted = false;
    return onDescriptor(descriptor, "cut", EIO, interrupted,
                        [&] { return next<int(int, off_t)>("ftruncate")(descriptor, length); });
}

extern "C" int unlink(const char* path)
{
    return faulted(hits("remove", isSettingsPath(path)), EIO, [&] { return next<int(const char*)>("unlink")(path); });
}
