#include "services/NumberForms.h"
#include "services/QtSettingsStore.h"
#include "support/SettingsFileRows.h"
#include "support/WindowRig.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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
    QFETCH(QByteArray, content);
    QFETCH(double, score);
    QFETCH(QString, holder);
    QTemporaryDir config;
    QVERIFY(config.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    const QString fileName = QtSettingsStore().fileName();
    QVERIFY(fileName.startsWith(config.path()));
    QVERIFY(QDir().mkpath(QFileInfo(fileName).path()));
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
    file.close();

    BasicWindowRig<QtSettingsStore> rig;
    rig.open();

    QCOMPARE(rig.labelText("bestScoreLabel"), QString::fromStdString("Meilleur score :" + spacedForm(score) + " €"));
    QCOMPARE(rig.labelText("holderLabel"), QStringLiteral("Réalisé par : ") + holder);
}

QTEST_MAIN(SettingsFilesShownTest)
#include "test_settings_files_shown.moc"
