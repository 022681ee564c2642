#pragma once

#include "SettingsStore.h"

#include <QString>

// The settings store in an INI file per user, under the user's configuration folder
// (~/.config/Orvane/Orvane.conf on Linux), where the settings library keeps an application's
// settings and in its form. A file that cannot be read holds nothing; a damaged one holds what
// its intact lines say; the backup a save in place left beside it (SafeFileReplacement) holds
// the record in its place. A write holds the settings file's locks (SettingsFileLock, on
// "Orvane.conf.lock" beside the name, the lock the settings library takes on this file, and
// beside the file where a link in its place leads, the lock every name of the file shares), and
// replaces the file through SafeFileReplacement: its name leads to the old record or the new
// one, whole, whatever fails or is killed. A damaged file keeps its bytes under a second name.
class SettingsFileStore : public SettingsStore
{
public:
    explicit SettingsFileStore(const QString& application = QStringLiteral("Orvane"));

    std::vector<std::string> read(const std::string& section, const std::vector<std::string>& keys) override;
    bool update(const std::string& section, const std::vector<std::string>& keys, const Change& change) override;

    QString fileName() const { return fileName_; }

private:
    QString fileName_;
};
