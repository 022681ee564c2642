#pragma once

#include "FoundFile.h"

#include <QString>

#include <functional>
#include <optional>
#include <string_view>

// Replaces the bytes of a file so that the file read at its name is the old one or the new one,
// whole, at every instant, whatever fails or is killed, and keeps who may read and write it.
//
// Two ways, as careful editors write a file:
// - beside: a new file is written beside, given the old one's owner, group, access control list
//   and mode, flushed, read back, and renamed over the old one;
// - in place, for a file the writer could not give a new one as it is (another player's, a group
//   the writer is not in, an access control list it may not set) and for a file of more than one
//   name (a hard link), so that every name keeps showing one file: the old bytes are first kept
//   whole beside it under the backup's name (written beside and renamed, so that the backup is
//   whole whenever it is there), then the file is written over, cut and flushed, and read back;
//   the backup goes only once the new bytes read back whole. On any failure the old bytes are put
//   back. A backup that is there wins over the file when the file is read (the file may hold a
//   part of the new bytes), and is put back before the next replacement.
// Space: the backup is written and flushed before the file is touched, so a disk too full for
// the old bytes fails the replacement before a byte of the file changes; the writes over the file
// that follow need new blocks only where the new bytes run past the old ones, and when they fail
// for want of them, the old bytes go back over blocks the file still holds. No reservation of the
// file system's (which ext2 and others lack) is needed for that.
//
// Only under the locks of the file: no other writer comes between.
class SafeFileReplacement
{
public:
    enum class Outcome {
        Replaced,
        OldKept,     // the file holds the old bytes
        OldInBackup, // the old bytes are in the backup alone, which is read in the file's place
    };

    // The file where its bytes are (a link in its place resolved), and what was found there.
    SafeFileReplacement(QString fileName, FoundFile old);

    // The name under which the old bytes of a file written in place are kept until the new bytes
    // read back whole.
    static QString backupOf(const QString& fileName);
    // The backup beside the file, when a regular file bears its name.
    static std::optional<FoundFile> backupFound(const QString& fileName);
    // Puts back over the file the old bytes a replacement in place left in a backup (killed, or
    // unable to put them back itself), and removes the backup. True when there was none.
    static bool putBackBackup(const QString& fileName);

    // Replaces a file that reads whole, beside when a new file can be given it as it is and the
    // file has one name, in place otherwise.
    Outcome replace(std::string_view bytes);
    // Replaces a damaged file by a new one beside, given its sharing as far as the writer may;
    // `keepOld` runs once the new file is whole, just before it takes the name, and false from
    // it fails the replacement.
    Outcome replaceBeside(std::string_view bytes, const std::function<bool()>& keepOld);

private:
    Outcome writeInPlace(std::string_view bytes);
    Outcome renamed(const QString& temporary);
    void removeLeftTemporaries() const;

    QString fileName_;
    FoundFile old_;
};
