/*
 * Runs the built game as a child process with chosen arguments and environment variables, and
 * checks its exit status, its standard output and its error lines. runGame starts the program from
 * ORVANE_PROGRAM, waits for it and packs what came back into an Answer. playerEnvironment clears
 * every locale variable and sets LANG alone. Each test slot takes its rows from the matching _data
 * function through QFETCH. The rows cover the first answer line with and without a display, the
 * whole help text in each locale, and one line whose spelling depends on the English variant.
 */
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
    // QtTest runs each slot once for every row its _data companion adds with newRow, and the
    // columns are read back by name with QFETCH.
    void answers_data();
    void answers();
    void helpWholeInEachLanguage_data();
    void helpWholeInEachLanguage();
    void britishAndAmericanSpelling_data();
    void britishAndAmericanSpelling();
};

namespace {

// What the game answers to a command line under an environment: its exit status (-1 for a crash
// or a game started instead of answering), its standard output, and its error lines, the
// toolkit's own warnings, such as a missing runtime folder, set apart: they are not the game's.
struct Answer
{
    // This default is what runGame's empty {} return carries after a timeout, so a game that hangs
    // fails every status comparison, including the expected 2.
    int status = -1;
    QString output;
    // Standard error split on newlines with empty pieces dropped, so "a\nb\n" gives {"a", "b"},
    // and with the toolkit's QStandardPaths lines taken out.
    QStringList errorLines;
};

Answer runGame(const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess game;
    game.setProcessEnvironment(environment);
    // The arguments go to the program as separate strings with no shell in between, so "-style"
    // and "Fusion" reach it exactly as listed.
    game.start(ORVANE_PROGRAM, arguments);
    // A command line the game wrongly took for a game to play would leave it running.
    if (!game.waitForFinished(60000)) {
        // After the 60 second wait, kill and then wait with no limit so that the process is reaped
        // before QProcess goes out of scope. The empty Answer then has status -1.
        game.kill();
        game.waitForFinished();
        return {};
    }
    // exitCode only means something after a normal exit, so a crash gives -1 whatever code
    // QProcess reports.
    Answer answer{game.exitStatus() == QProcess::NormalExit ? game.exitCode() : -1,
                  QString::fromUtf8(game.readAllStandardOutput()),
                  QString::fromUtf8(game.readAllStandardError()).split('\n', Qt::SkipEmptyParts)};
    // Only the prefix is checked, so any line that starts with "QStandardPaths:" is dropped,
    // whatever follows it.
    answer.errorLines.removeIf([](const QString& line) { return line.startsWith("QStandardPaths:"); });
    return answer;
}

// The environment of a player whose locale is the given one, and nothing else.
QProcessEnvironment playerEnvironment(const QString& locale)
{
    // Starting from the test's own environment keeps PATH and the display variables. Only the
    // locale is replaced.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LANGUAGE, LC_ALL and LC_MESSAGES take precedence over LANG when messages are looked up, so
    // leaving any of them set would override the locale a row asks for.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        environment.remove(variable);
    environment.insert("LANG", locale);
    return environment;
}

} // namespace

void CommandLineTest::answers_data()
{
    QTest::addColumn<QStringList>("arguments");
    // True puts QT_QPA_PLATFORM=offscreen into an environment that has had DISPLAY,
    // WAYLAND_DISPLAY and QT_QPA_PLATFORM removed. False leaves no platform at all.
    QTest::addColumn<bool>("display"); // QT_QPA_PLATFORM=offscreen, or no display named at all
    QTest::addColumn<int>("status");
    // The first line of the answer on the standard output, or the whole error output, the
    // toolkit's own lines set apart.
    QTest::addColumn<QString>("expected");

    // The expected texts are French, while answers() keeps the locale variables of the environment
    // the test itself runs under.
    const QString help = "Utilisation : orvane [OPTION]...";
    const QString version = QStringLiteral("orvane ") + orvane::kVersion;
    const QString seeHelp = "Saisissez « orvane --help » pour plus d'informations.";
    QTest::newRow("help, no display") << QStringList{"--help"} << false << 0 << help;
    QTest::newRow("help, display") << QStringList{"--help"} << true << 0 << help;
    QTest::newRow("version, no display") << QStringList{"--version"} << false << 0 << version;
    QTest::newRow("version, display") << QStringList{"--version"} << true << 0 << version;
    // A unique prefix of a long option is accepted, so "--vers" is read as "--version".
    QTest::newRow("shortened") << QStringList{"--vers"} << false << 0 << version;
    // Only the first of the two options is acted on: the version is printed and the help is not.
    QTest::newRow("first one answers") << QStringList{"--version", "--help"} << false << 0 << version;
    // "-style" takes "Fusion" as its value, so neither word is reported as unrecognised before
    // "--help".
    QTest::newRow("behind toolkit options") << QStringList{"-style", "Fusion", "--help"} << false << 0 << help;
    QTest::newRow("unknown option")
        << QStringList{"--bogus"} << true << 2 << "orvane : option non reconnue « --bogus »\n" + seeHelp;
    QTest::newRow("unknown short option")
        << QStringList{"-z"} << true << 2 << "orvane : option non reconnue « -z »\n" + seeHelp;
    QTest::newRow("help with an argument")
        << QStringList{"--help=all"} << true << 2 << "orvane : option non reconnue « --help=all »\n" + seeHelp;
    QTest::newRow("operand") << QStringList{"partie"} << true << 2
                             << "orvane : opérande superflu « partie »\n" + seeHelp;
    // After "--" every word is an operand, so "--help" there is an extra operand and not an
    // option.
    QTest::newRow("help behind the end of options")
        << QStringList{"--", "--help"} << true << 2 << "orvane : opérande superflu « --help »\n" + seeHelp;
    // The toolkit's options, one dash or two, are taken by it: -platform even names the display.
    QTest::newRow("toolkit options taken")
        << QStringList{"-platform", "offscreen", "-style", "Fusion", "-reverse", "-qwindowtitle", "Titre",
                       "--session", "s1", "--bogus"}
        << false << 2 << "orvane : option non reconnue « --bogus »\n" + seeHelp;
    // The two-dash form also takes its value "offscreen", so only "-x" is left to be reported.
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
    // All three are removed first so that no row can reach a display the test machine happens to
    // have, unless it sets one itself.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(variable);
    if (display)
        environment.insert("QT_QPA_PLATFORM", "offscreen");
    const Answer answer = runGame(arguments, environment);
    QCOMPARE(answer.status, status);
    // On success only the first line of the output is compared, the output must end with a
    // newline, and no error line may remain once the toolkit's own are removed.
    if (status == 0) {
        // section('\n', 0, 0) is the text before the first newline, or the whole output if it has
        // none.
        QCOMPARE(answer.output.section('\n', 0, 0), expected);
        QVERIFY(answer.output.endsWith('\n'));
        QCOMPARE(answer.errorLines, QStringList());
    } else {
        // An error writes nothing to the standard output. The remaining error lines, joined, must
        // equal the two-line expectation exactly.
        QCOMPARE(answer.output, QString());
        QCOMPARE(answer.errorLines.join('\n'), expected);
    }
}

void CommandLineTest::helpWholeInEachLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("help");

    // The highest stake is the rules' own, written in each language's form.
    QTest::newRow("fr") << "fr_FR.UTF-8"
                        << "Utilisation : orvane [OPTION]...\n"
                           "Bandit manchot pour un joueur : misez de 1 à 50 € et tirez le levier.\n"
                           "\n"
                           "      --help     afficher cette aide et quitter\n"
                           "      --version  afficher la version et quitter\n"
                           "\n"
                           "Les options de Qt pour l'affichage sont acceptées aussi, comme -platform,\n"
                           "-display ou -style : voir orvane(6).\n"
                           "\n"
                           "Page d'accueil : <https://orvane.example>\n";
    // One English text serves the en_US and en_GB rows, and the sv row, where the locale has no
    // catalogue.
    const QString english = "Usage: orvane [OPTION]...\n"
                            "A one-armed bandit for one player: stake €1 to €50 and pull the lever.\n"
                            "\n"
                            "      --help     display this help and exit\n"
                            "      --version  output version information and exit\n"
                            "\n"
                            "Qt's display options, such as -platform, -display and -style, are\n"
                            "accepted too; see orvane(6).\n"
                            "\n"
                            "Website: <https://orvane.example>\n";
    QTest::newRow("en") << "en_US.UTF-8" << english;
    QTest::newRow("en_GB") << "en_GB.UTF-8" << english;
    QTest::newRow("sv, no catalogue") << "sv_SE.UTF-8" << english;
    // The comparison is exact: the no-break spaces around the euro sign, and spacing such as the
    // two spaces after the nl row's first word, must match the output character for character.
    QTest::newRow("de") << "de_DE.UTF-8"
                        << QStringLiteral("Aufruf: orvane [OPTION]...\n"
                                          "Einarmiger Bandit für einen Spieler: 1 bis 50\u00A0€ setzen und am Hebel ziehen.\n"
                                          "\n"
                                          "      --help     diese Hilfe anzeigen und beenden\n"
                                          "      --version  Versionsinformation anzeigen und beenden\n"
                                          "\n"
                                          "Die Anzeigeoptionen von Qt, etwa -platform, -display und -style,\n"
                                          "werden ebenfalls angenommen; siehe orvane(6).\n"
                                          "\n"
                                          "Website: <https://orvane.example>\n");
    QTest::newRow("es") << "es_ES.UTF-8"
                        << QStringLiteral("Uso: orvane [OPCIÓN]...\n"
                                          "Tragaperras para un jugador: apuesta de 1 a 50\u00A0€ y tira de la palanca.\n"
                                          "\n"
                                          "      --help     muestra esta ayuda y sale\n"
                                          "      --version  muestra la versión y sale\n"
                                          "\n"
                                          "También se admiten las opciones de pantalla de Qt, como -platform,\n"
                                          "-display o -style: véase orvane(6).\n"
                                          "\n"
                                          "Web: <https://orvane.example>\n");
    QTest::newRow("it") << "it_IT.UTF-8"
                        << QStringLiteral("Uso: orvane [OPZIONE]...\n"
                                          "Slot machine per un giocatore: punta da 1 a 50\u00A0€ e tira la leva.\n"
                                          "\n"
                                          "      --help     mostra questo aiuto ed esce\n"
                                          "      --version  mostra la versione ed esce\n"
                                          "\n"
                                          "Sono accettate anche le opzioni di visualizzazione di Qt, come -platform,\n"
                                          "-display o -style: vedi orvane(6).\n"
                                          "\n"
                                          "Sito web: <https://orvane.example>\n");
    QTest::newRow("nl") << "nl_NL.UTF-8"
                        << QStringLiteral("Gebruik:  orvane [OPTIE]...\n"
                                          "Eenarmige bandiet voor één speler: zet €\u00A01 tot €\u00A050 in en trek aan de hendel.\n"
                                          "\n"
                                          "      --help     deze hulptekst tonen en stoppen\n"
                                          "      --version  programmaversie tonen en stoppen\n"
                                          "\n"
                                          "Ook de weergaveopties van Qt, zoals -platform, -display en -style,\n"
                                          "worden aanvaard; zie orvane(6).\n"
                                          "\n"
                                          "Website: <https://orvane.example>\n");
    QTest::newRow("pl") << "pl_PL.UTF-8"
                        << QStringLiteral("Składnia: orvane [OPCJA]...\n"
                                          "Jednoręki bandyta dla jednego gracza: postaw od 1 do 50\u00A0€ i pociągnij dźwignię.\n"
                                          "\n"
                                          "      --help     wyświetlenie tego opisu i zakończenie\n"
                                          "      --version  wyświetlenie informacji o wersji i zakończenie\n"
                                          "\n"
                                          "Przyjmowane są też opcje wyświetlania Qt, takie jak -platform,\n"
                                          "-display czy -style; zob. orvane(6).\n"
                                          "\n"
                                          "Strona WWW: <https://orvane.example>\n");
    QTest::newRow("pt_BR") << "pt_BR.UTF-8"
                        << QStringLiteral("Uso: orvane [OPÇÃO]...\n"
                                          "Caça-níquel para um jogador: aposte de €\u00A01 a €\u00A050 e puxe a alavanca.\n"
                                          "\n"
                                          "      --help     mostra esta ajuda e sai\n"
                                          "      --version  mostra a versão e sai\n"
                                          "\n"
                                          "As opções de exibição do Qt, como -platform, -display e -style, também\n"
                                          "são aceitas; veja orvane(6).\n"
                                          "\n"
                                          "Site: <https://orvane.example>\n");
}

void CommandLineTest::helpWholeInEachLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, help);
    // The whole help text is compared here, not only its first line, and nothing is checked on the
    // error output.
    const Answer answer = runGame({"--help"}, playerEnvironment(locale));
    QCOMPARE(answer.status, 0);
    QCOMPARE(answer.output, help);
}

void CommandLineTest::britishAndAmericanSpelling_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("line");

    // Each pair of rows uses the same arguments under en_GB and en_US, and expects the two
    // spellings of the same word.
    QTest::newRow("licence") << "en_GB.UTF-8" << QStringList{"--version"}
                             << "MIT licence: you are free to change and redistribute this game.";
    QTest::newRow("license") << "en_US.UTF-8" << QStringList{"--version"}
                             << "MIT license: you are free to change and redistribute this game.";
    QTest::newRow("unrecognised") << "en_GB.UTF-8" << QStringList{"--bogus"} << "orvane: unrecognised option '--bogus'";
    QTest::newRow("unrecognized") << "en_US.UTF-8" << QStringList{"--bogus"} << "orvane: unrecognized option '--bogus'";
}

void CommandLineTest::britishAndAmericanSpelling()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, arguments);
    QFETCH(QString, line);
    QProcessEnvironment environment = playerEnvironment(locale);
    // Every row gets the offscreen platform, whatever the test's own environment says about
    // displays.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    const Answer answer = runGame(arguments, environment);
    // The version text comes on the standard output and the unrecognised-option line on the error
    // output, so the expected line is searched for in both streams together.
    const QStringList lines = answer.output.split('\n') + answer.errorLines;
    // On failure, every line that was received is printed.
    QVERIFY2(lines.contains(line), qPrintable(lines.join('\n')));
}

// The test itself shows no window, so it needs only a core application. The game runs in its own
// process.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "test_command_line.moc"
