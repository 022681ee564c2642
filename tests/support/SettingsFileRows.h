#pragma once

#include "SettingsFileCases.h"

#include <QTest>

// The settings files of the shared table as the rows of a data-driven test: the file's content,
// and the score and holder of the record it holds.
inline void addSettingsFileRows()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<double>("score");
    QTest::addColumn<QString>("holder");
    for (const SettingsFileCase& file : settingsFileCases())
        QTest::newRow(file.name.constData()) << file.content << file.score << file.holder;
}
