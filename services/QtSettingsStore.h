#pragma once

#include "SettingsStore.h"

#include <QString>

// The settings store in an INI file per user, under the user's configuration folder
// (~/.config/Orvane/Orvane.conf on Linux), where the settings library keeps an application's
// settings and in its form, so that every version of the game finds the same record. A file that
// cannot be read holds nothing; a damaged one holds what its intact lines say. A write takes the
// library's lock file ("Orvane.conf.lock"), the lock every release of the game takes on this file.
class QtSettingsStore : public SettingsStore
{
public:
    explicit QtSettingsStore(const QString& application = QStringLiteral("Orvane"));

    std::vector<std::string> read(const std::string& section, const std::vector<std::string>& keys) override;
    bool update(const std::string& section, const std::vector<std::string>& keys, const Change& change) override;

    QString fileName() const { return fileName_; }

private:
    void setAsideDamagedFile() const;

    QString fileName_;
};
