#include "services/NumberForms.h"
#include "services/SettingsFileStore.h"
#include "support/SettingsFileRows.h"
#include "support/WindowRig.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// The real main window started on each settings file of the shared table, through the real
// settings store: the best-score lines show the record the file holds. (The damaged-settings
// script starts the game itself on the same files, all at once.)
class SettingsFilesShownTest : public QObject
{
    Q_OBJECT
private slots:
    void recordShown_data();
    void recordShown();
};

void SettingsFilesShownTest::recordShown_data()
{
    addSettingsFileRows();
}

void SettingsFilesShownTest::recordShown()
{
    QFETCH(SettingsFileCase, file);
    QTemporaryDir config;
    QVERIFY(config.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    const QString fileName = SettingsFileStore().fileName();
    QVERIFY(fileName.startsWith(config.path()));
    QVERIFY(writeSettingsFileCase(file, fileName));

    BasicWindowRig<SettingsFileStore> rig;
    rig.open();

    QCOMPARE(rig.labelText("bestScoreLabel"), QString::fromStdString("Meilleur score :" + spacedForm(file.score) + " €"));
    QCOMPARE(rig.labelText("holderLabel"), QStringLiteral("Réalisé par : ") + file.holder);
}

QTEST_MAIN(SettingsFilesShownTest)
#include "test_settings_files_shown.moc"
