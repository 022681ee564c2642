#pragma once

#include "SettingsStore.h"

#include <QString>

// The settings store in an INI file per user, under the user's configuration folder
// (~/.config/Orvane/Orvane.conf on Linux), where the settings library keeps an application's
// settings and in its form. A file that cannot be read holds nothing; a damaged one holds what
// its intact lines say. A write holds the settings file's locks (SettingsFileLock, on
// "Orvane.conf.lock" beside the name, the lock the settings library takes on this file, and
// beside the file where a link in its place leads, the lock every name of the file shares), and
// the file's name leads to the old file or the new one, whole, at every instant of it, whatever
// fails or is killed. The new file keeps the old one's owner, group, access control list and
// mode; a sound file that a new one could not be given them is written over in place. Nothing
// else beside the file is ever removed but the game's own leftovers.
class QtSettingsStore : public SettingsStore
{
public:
    explicit QtSettingsStore(const QString& application = QStringLiteral("Orvane"));

    std::vector<std::string> read(const std::string& section, const std::vector<std::string>& keys) override;
    bool update(const std::string& section, const std::vector<std::string>& keys, const Change& change) override;

    QString fileName() const { return fileName_; }

private:
    QString fileName_;
};
