#pragma once

#include "SettingsFileCases.h"

#include <QTest>

// The settings files of the shared table as the rows of a data-driven test, one column "file".
inline void addSettingsFileRows()
{
    QTest::addColumn<SettingsFileCase>("file");
    for (const SettingsFileCase& file : settingsFileCases())
        QTest::newRow(file.name.constData()) << file;
}
