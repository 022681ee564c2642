#pragma once

#include "SettingsStore.h"

#include <QString>

// The settings store in an INI file per user, under the user's configuration folder
// (~/.config/Orvane/Orvane.conf on Linux), written by QSettings. A file that cannot be read
// holds nothing; a damaged one holds what its intact lines say.
class QtSettingsStore : public SettingsStore
{
public:
    explicit QtSettingsStore(const QString& application = QStringLiteral("Orvane"));

    std::vector<std::string> read(const std::string& section, const std::vector<std::string>& keys) override;
    void save(const std::string& section, const Entries& entries) override;

    QString fileName() const { return fileName_; }

private:
    void setAsideDamagedFile() const;

    QString fileName_;
};
