#pragma once

#include <QString>

#include <chrono>
#include <utility>

// The lock that one copy of the game holds on the settings file while it reads the record stored,
// writes the new one and puts it in place, so that no other copy comes between.
//
// A kernel lock (flock) on the file "Orvane.conf.lock": it ends with its holder, so a copy that
// was killed never holds the next one up, whatever it left in the folder. The lock file is the
// one the settings library's own lock uses, which a program writing the file through that library
// takes: the library takes the same kind of lock on it, and never removes a lock file that is so held, so that
// neither enters while the other is inside. The file is removed as the lock is let go, as the
// library does.
//
// The lock file is one that every player who may write the record may open, whoever made it: a
// copy that makes it gives it the record's own group and mode, and a copy that may not open it
// for writing (another player's, of a mode that a killed copy's file mode mask gave it) opens it
// for reading, which the kernel lock takes as well.
class SettingsFileLock
{
public:
    // The lock file, and the record it guards, whose group and mode a new lock file gets.
    SettingsFileLock(QString fileName, QString record) : fileName_(std::move(fileName)), record_(std::move(record)) {}
    SettingsFileLock(const SettingsFileLock&) = delete;
    SettingsFileLock& operator=(const SettingsFileLock&) = delete;
    ~SettingsFileLock();

    // Takes the lock, waiting for a live holder at most `patience`. False when that holder kept
    // it, and at once when the lock file cannot be used: a folder, a link, a named pipe, a file
    // the game may not even read.
    bool lock(std::chrono::milliseconds patience);

private:
    QString fileName_;
    QString record_;
    int descriptor_ = -1;
};
