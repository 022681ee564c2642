#include "Version.h"

#include <QProcess>
#include <QtTest>

// The installed program's command line, run as a player types it: GNU's --help and --version on
// the standard output whether or not there is a display, a word and status 2 for what the game
// does not understand, and the toolkit's own options taken by the toolkit.
class CommandLineTest : public QObject
{
    Q_OBJECT
private slots:
    void answers_data();
    void answers();
};

void CommandLineTest::answers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("display"); // QT_QPA_PLATFORM=offscreen, or no display named at all
    QTest::addColumn<int>("status");
    // The first line of the answer on the standard output, or the whole error output, the
    // toolkit's own lines set apart.
    QTest::addColumn<QString>("expected");

    const QString help = "Utilisation : orvane [OPTION]...";
    const QString version = QStringLiteral("orvane ") + orvane::kVersion;
    const QString seeHelp = "Saisissez « orvane --help » pour plus d'informations.";
    QTest::newRow("help, no display") << QStringList{"--help"} << false << 0 << help;
    QTest::newRow("help, display") << QStringList{"--help"} << true << 0 << help;
    QTest::newRow("version, no display") << QStringList{"--version"} << false << 0 << version;
    QTest::newRow("version, display") << QStringList{"--version"} << true << 0 << version;
    QTest::newRow("shortened") << QStringList{"--vers"} << false << 0 << version;
    QTest::newRow("first one answers") << QStringList{"--version", "--help"} << false << 0 << version;
    QTest::newRow("behind toolkit options") << QStringList{"-style", "Fusion", "--help"} << false << 0 << help;
    QTest::newRow("unknown option")
        << QStringList{"--bogus"} << true << 2 << "orvane : option non reconnue « --bogus »\n" + seeHelp;
    QTest::newRow("unknown short option")
        << QStringList{"-z"} << true << 2 << "orvane : option non reconnue « -z »\n" + seeHelp;
    QTest::newRow("help with an argument")
        << QStringList{"--help=all"} << true << 2 << "orvane : option non reconnue « --help=all »\n" + seeHelp;
    QTest::newRow("operand") << QStringList{"partie"} << true << 2
                             << "orvane : opérande superflu « partie »\n" + seeHelp;
    QTest::newRow("help behind the end of options")
        << QStringList{"--", "--help"} << true << 2 << "orvane : opérande superflu « --help »\n" + seeHelp;
    // The toolkit's options, one dash or two, are taken by it: -platform even names the display.
    QTest::newRow("toolkit options taken")
        << QStringList{"-platform", "offscreen", "-style", "Fusion", "-reverse", "-qwindowtitle", "Titre",
                       "--session", "s1", "--bogus"}
        << false << 2 << "orvane : option non reconnue « --bogus »\n" + seeHelp;
    QTest::newRow("platform with two dashes")
        << QStringList{"--platform", "offscreen", "-x"} << false << 2
        << "orvane : option non reconnue « -x »\n" + seeHelp;
}

void CommandLineTest::answers()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, display);
    QFETCH(int, status);
    QFETCH(QString, expected);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(variable);
    if (display)
        environment.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess game;
    game.setProcessEnvironment(environment);
    game.start(ORVANE_PROGRAM, arguments);
    // A command line the game wrongly took for a game to play would leave it running.
    if (!game.waitForFinished(60000)) {
        game.kill();
        game.waitForFinished();
        QFAIL("the game started instead of answering");
    }
    const QString output = QString::fromUtf8(game.readAllStandardOutput());
    // The toolkit's own warnings, such as a missing runtime folder, are not the game's to judge.
    QStringList errorLines = QString::fromUtf8(game.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
    errorLines.removeIf([](const QString& line) { return line.startsWith("QStandardPaths:"); });

    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), status);
    if (status == 0) {
        QCOMPARE(output.section('\n', 0, 0), expected);
        QVERIFY(output.endsWith('\n'));
        QCOMPARE(errorLines, QStringList());
    } else {
        QCOMPARE(output, QString());
        QCOMPARE(errorLines.join('\n'), expected);
    }
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "test_command_line.moc"
