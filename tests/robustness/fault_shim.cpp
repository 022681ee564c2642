// Loaded with LD_PRELOAD into a program that writes the settings file, it makes one step of the
// file's write fail as a full disk, a quota or a network file system make it fail:
//
//   ORVANE_FAULT=no-space|quota|sync|close|rename   the step and its error
//   ORVANE_FAULT=no-noreplace                       a file system that cannot rename without
//                                                   replacing (some network ones)
//   ORVANE_FAULT_FOLDER=PATH                        the settings folder
//
// Only the files of that folder are touched (the settings file, whatever is written to take its
// place, named or not), and not the lock file that the settings library's lock takes: a disk
// with a block or two free has room for the lock and none for the record.

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include <dlfcn.h>
#include <stdio.h>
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

bool isSettingsPath(const std::string& path)
{
    const char* folder = std::getenv("ORVANE_FAULT_FOLDER");
    return folder && path.starts_with(std::string(folder) + '/') && !path.ends_with(".lock");
}

bool isSettingsFile(int descriptor)
{
    char path[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
    const ssize_t length = readlink(link.c_str(), path, sizeof path - 1);
    return length > 0 && isSettingsPath(std::string(path, std::size_t(length)));
}

} // namespace

extern "C" ssize_t write(int descriptor, const void* bytes, size_t count)
{
    if ((isFault("no-space") || isFault("quota")) && isSettingsFile(descriptor)) {
        errno = isFault("quota") ? EDQUOT : ENOSPC;
        return -1;
    }
    return next<ssize_t(int, const void*, size_t)>("write")(descriptor, bytes, count);
}

extern "C" int fsync(int descriptor)
{
    if (isFault("sync") && isSettingsFile(descriptor)) {
        errno = EIO;
        return -1;
    }
    return next<int(int)>("fsync")(descriptor);
}

extern "C" int close(int descriptor)
{
    // The descriptor is closed all the same, as the system does when it reports an error here.
    const bool fails = isFault("close") && isSettingsFile(descriptor);
    const int closed = next<int(int)>("close")(descriptor);
    if (fails) {
        errno = EIO;
        return -1;
    }
    return closed;
}

extern "C" int rename(const char* from, const char* to)
{
    if (isFault("rename") && isSettingsPath(to)) {
        errno = EIO;
        return -1;
    }
    return next<int(const char*, const char*)>("rename")(from, to);
}

extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags)
{
    if (isFault("no-noreplace") && (flags & RENAME_NOREPLACE) && isSettingsPath(to)) {
        errno = EINVAL;
        return -1;
    }
    return next<int(int, const char*, int, const char*, unsigned int)>("renameat2")(fromFolder, from, toFolder, to, flags);
}
