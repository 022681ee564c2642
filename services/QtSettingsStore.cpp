#include "QtSettingsStore.h"

#include "IniReading.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

// Where QSettings keeps an application's user settings on Linux, worked out without QSettings,
// which opens the file as it starts: a named pipe in its place would hold the game there for
// good.
QString userSettingsFile(const QString& application)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/')
        + application + QLatin1Char('/') + application + QStringLiteral(".conf");
}

QString settingsKey(const std::string& section, const std::string& key)
{
    return QString::fromStdString(section) + QLatin1Char('/') + QString::fromStdString(key);
}

// Read by our own line reader, not by QSettings, whose reader hides a whole section behind one
// stray quote and, once it has parsed a file, reports that file sound for the rest of the run.
IniReading readFile(const QString& fileName, const std::string& section, const std::vector<std::string>& keys)
{
    QFile file(fileName);
    if (!QFileInfo(fileName).isFile() || !file.open(QIODevice::ReadOnly))
        return {std::vector<std::string>(keys.size()), false};
    const QByteArray bytes = file.readAll();
    return readIni(std::string_view(bytes.constData(), std::size_t(bytes.size())), section, keys);
}

} // namespace

QtSettingsStore::QtSettingsStore(const QString& application)
    : fileName_(userSettingsFile(application))
{
}

std::vector<std::string> QtSettingsStore::read(const std::string& section, const std::vector<std::string>& keys)
{
    return readFile(fileName_, section, keys).texts;
}

void QtSettingsStore::save(const std::string& section, const Entries& entries)
{
    // A folder, a named pipe or a device in the file's place is not the game's to move, and
    // QSettings would wait on a pipe for a writer that never comes.
    const QFileInfo found(fileName_);
    if (found.exists() && !found.isFile())
        throw SettingsWriteError(fileName_.toStdString());
    setAsideDamagedFile();
    QSettings settings(fileName_, QSettings::IniFormat);
    // QSettings writes the whole file to a temporary one and renames it over the old one,
    // under a lock file: the store holds either all the entries or none of them.
    settings.setAtomicSyncRequired(true);
    for (const auto& [key, text] : entries)
        settings.setValue(settingsKey(section, key), QString::fromStdString(text));
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw SettingsWriteError(fileName_.toStdString());
}

void QtSettingsStore::setAsideDamagedFile() const
{
    // QSettings writes the file again from what it read of it, and drops every line it could not
    // read. A damaged file is therefore first moved aside, whole, under the first name that no
    // earlier copy holds (Orvane.conf.damaged, then .damaged.2, .damaged.3 ...), and the record
    // is written afresh: nothing the game finds is ever deleted.
    if (!readFile(fileName_, {}, {}).damaged)
        return;
    const QString copies = fileName_ + QStringLiteral(".damaged");
    for (int copy = 1; QFile::exists(fileName_); ++copy) {
        const QString name = copy == 1 ? copies : copies + QLatin1Char('.') + QString::number(copy);
        // A rename never replaces a file. One that fails with its name still free cannot be done
        // at all, and the write that follows fails the same way.
        if (!QFile::rename(fileName_, name) && !QFile::exists(name))
            return;
    }
}
