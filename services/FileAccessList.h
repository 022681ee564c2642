#pragma once

#include <optional>
#include <string>

// A file's POSIX access control list, in the form the kernel keeps it (as cp --preserve and
// editors copy it): empty when it has none, or its file system knows none. Nothing when it cannot
// be read.
std::optional<std::string> accessListOf(int descriptor);

// Gives the file the list; an empty one removes the list the folder's default one may have given
// a new file. False when the file system refuses it.
bool setAccessList(int descriptor, const std::string& list);
