#pragma once

#include "SettingsStore.h"

#include <QString>

// The settings store on QSettings: an INI file per user, under the user's configuration
// folder (~/.config/Orvane/Orvane.conf on Linux). A file it cannot read holds no record.
class QtSettingsStore : public SettingsStore
{
public:
    explicit QtSettingsStore(QString application = QStringLiteral("Orvane"));

    std::string Read(const std::string& section, const std::string& key) override;
    void Save(const std::string& section, const Entries& entries) override;

    QString FileName() const;

private:
    void SetAsideDamagedFile() const;

    QString application_;
};
