#include "QtSettingsStore.h"

#include <QFile>
#include <QSettings>
#include <QStringList>

namespace {

QSettings UserSettings(const QString& application)
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, application, application);
}

QString Key(const std::string& section, const std::string& key)
{
    return QString::fromStdString(section) + QLatin1Char('/') + QString::fromStdString(key);
}

} // namespace

QtSettingsStore::QtSettingsStore(QString application) : application_(std::move(application)) {}

std::string QtSettingsStore::Read(const std::string& section, const std::string& key)
{
    const QSettings settings = UserSettings(application_);
    const QVariant value = settings.value(Key(section, key));
    if (settings.status() != QSettings::NoError)
        return {};
    // An unquoted value with commas in it comes back as a list: it is still one text to us.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", ")).toStdString();
    return value.toString().toStdString();
}

void QtSettingsStore::Save(const std::string& section, const Entries& entries)
{
    SetAsideDamagedFile();
    QSettings settings = UserSettings(application_);
    // QSettings writes the whole file to a temporary one and renames it over the old one,
    // under a lock file: the store holds either all the entries or none of them.
    settings.setAtomicSyncRequired(true);
    for (const auto& [key, text] : entries)
        settings.setValue(Key(section, key), QString::fromStdString(text));
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw SettingsWriteError(settings.fileName().toStdString());
}

void QtSettingsStore::SetAsideDamagedFile() const
{
    // QSettings will not write over a file it cannot parse. Such a file holds no record the game
    // can read, so it is kept beside the new one for the curious, and the record written afresh.
    const QSettings settings = UserSettings(application_);
    settings.allKeys(); // the file is parsed on first use, and only then is its status known
    if (settings.status() != QSettings::FormatError)
        return;
    const QString damaged = settings.fileName() + QStringLiteral(".damaged");
    QFile::remove(damaged);
    QFile::rename(settings.fileName(), damaged);
}

QString QtSettingsStore::FileName() const
{
    return UserSettings(application_).fileName();
}
