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
class SettingsFileLock
{
public:
    explicit SettingsFileLock(QString fileName) : fileName_(std::move(fileName)) {}
    SettingsFileLock(const SettingsFileLock&) = delete;
    SettingsFileLock& operator=(const SettingsFileLock&) = delete;
    ~SettingsFileLock();

    // Takes the lock, waiting for a live holder at most `patience`. False when that holder kept
    // it, and at once when the lock file cannot be used: a folder, a link, a named pipe, a file
    // the game may not open.
    bool lock(std::chrono::milliseconds patience);

private:
    QString fileName_;
    int descriptor_ = -1;
};
