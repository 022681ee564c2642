// Writes every settings file of the shared table for the damaged-settings script:
// settings_case_files FOLDER makes FOLDER/NAME/Orvane/Orvane.conf for each, a configuration
// folder (XDG_CONFIG_HOME) to start the game on.

#include "support/SettingsFileCases.h"

#include <QFile>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: settings_case_files FOLDER\n", stderr);
        return 2;
    }
    for (const SettingsFileCase& file : settingsFileCases()) {
        const QString fileName = QFile::decodeName(argv[1]) + QLatin1Char('/') + QString::fromLatin1(file.name)
            + QStringLiteral("/Orvane/Orvane.conf");
        if (!writeSettingsFileCase(file, fileName)) {
            std::fprintf(stderr, "settings_case_files: %s could not be written\n", qPrintable(fileName));
            return 1;
        }
    }
    return 0;
}
