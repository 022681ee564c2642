#pragma once

#include <QString>

#include <string>
#include <string_view>

#include <sys/types.h>

// What is found at a file's place, read without ever waiting on it (a named pipe or a device in
// its place is no regular file, and opening it does not block) and never more than a settings
// file can hold: a larger file is damage, and is never read whole (a sparse file of many
// gigabytes would fill the memory). A link in its place is followed.
struct FoundFile
{
    enum State { Missing, Regular, Unusable }; // Unusable: cannot be read, or is no regular file
    State state = Missing;
    std::string bytes; // a regular file's, unless it is too large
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
    nlink_t names = 0; // its hard links

    static FoundFile at(const QString& fileName);
    // Whether the file at the name holds exactly the bytes, as read back from the disk's side.
    static bool holds(const QString& fileName, std::string_view bytes);
};
