/*
 * Gets and sets a file's POSIX access list as its raw extended attribute, through an open
 * descriptor.
 */
#include "FileAccessList.h"

#include <cerrno>

#include <sys/xattr.h>

namespace {

constexpr const char* kAccessList = "system.posix_acl_access";

} // namespace

std::optional<std::string> accessListOf(int descriptor)
{
    std::string list(256, '\0');
    for (;;) {
        const ssize_t size = ::fgetxattr(descriptor, kAccessList, list.data(), list.size());
        if (size >= 0) {
            list.resize(std::size_t(size));
            return list;
        }
        // No attribute, or a file system without them, counts as an empty list rather than a
        // failure.
        if (errno == ENODATA || errno == ENOTSUP)
            return std::string();
        if (errno != ERANGE)
            return std::nullopt;
        // ERANGE means the buffer was too small: 256 bytes grow to 1024, then 4096, and it asks
        // again.
        list.resize(list.size() * 4);
    }
}

bool setAccessList(int descriptor, const std::string& list)
{
    if (!list.empty())
        return ::fsetxattr(descriptor, kAccessList, list.data(), list.size(), 0) == 0;
    return ::fremovexattr(descriptor, kAccessList) == 0 || errno == ENODATA || errno == ENOTSUP;
}
