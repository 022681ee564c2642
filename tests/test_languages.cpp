#include "Version.h"
#include "game/Paytable.h"
#include "app/PlayerLanguage.h"
#include "support/MachineProbe.h"
#include "support/WindowRig.h"
#include "ui/CaptionFrame.h"
#include "ui/NameDialog.h"
#include "ui/WinningsWindow.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <functional>
#include <memory>

// The game in the player's language, chosen from the locale the program starts with. The locale
// is read once a process, so each case runs a copy of this test as the game would run, under the
// case's environment, where it opens the real windows and prints what they show (probe(), at the
// end); the test reads that output.
class LanguagesTest : public QObject
{
    Q_OBJECT
private slots:
    void environmentsChooseTheLanguage_data();
    void environmentsChooseTheLanguage();
    void englishLeavesNoFrenchText();
    void playerReadsAndHearsEachLanguage_data();
    void playerReadsAndHearsEachLanguage();
    void englishWritesMoneyAndDashesAsEnglish();
    void commandLineSpeaksEnglish();
    void toolkitMenusFollowAFrenchLocale();
};

namespace {

constexpr const char* kProbeVariable = "ORVANE_LANGUAGE_PROBE";
const QStringList kLocaleVariables{"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

// The environment of a player whose locale variables are exactly the given ones.
QProcessEnvironment playerEnvironment(const QStringList& variables)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : kLocaleVariables)
        environment.remove(name);
    for (const QString& variable : variables)
        environment.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    return environment;
}

// Runs the program under the environment and returns its standard output's lines.
QStringList run(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning("%s: %s", qPrintable(program), process.readAllStandardError().constData());
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// What the probe of this test prints under the player's environment.
QStringList probeUnder(const QString& probe, const QStringList& variables)
{
    QProcessEnvironment environment = playerEnvironment(variables);
    environment.insert(QString::fromLatin1(kProbeVariable), probe);
    return run(QCoreApplication::applicationFilePath(), {}, environment);
}

// Closes each message box as it opens, once the given reader has seen it.
class MessageCloser
{
public:
    explicit MessageCloser(std::function<void(QMessageBox&)> read)
    {
        QObject::connect(&timer_, &QTimer::timeout, [read] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                read(*box);
                box->close();
            }
        });
        timer_.start(10);
    }

private:
    QTimer timer_;
};

// A spin that loses: the caption then holds a result and the bank.
void loseOneSpin(WindowRig& rig)
{
    SlotMachine& machine = rig.window->machine();
    machine.pullLever();
    for (Symbol stop : {Plum, Bell, Star}) {
        rig.random.queueSymbols({stop});
        machine.stopNextReel();
    }
}

// The few lines the language table compares.
void printSample(QTextStream& out)
{
    WindowRig rig;
    rig.open();
    MainWindow& window = *rig.window;
    out << window.windowTitle() << '\n';
    for (const char* button : {"lever", "quitButton", "infoButton"})
        out << rig.child<QPushButton>(button)->toolTip() << '\n';
    loseOneSpin(rig);
    out << rig.child<CaptionFrame>("reelFrame")->caption() << '\n';
    MessageCloser closer([&out](QMessageBox& box) { out << box.text() << '\n'; });
    MachineProbe::setBank(window.machine(), 0);
    window.machine().pullLever();
}

// Every text of a window and of its widgets, with where it is, one line each: "where<TAB>text".
void printTexts(QTextStream& out, const QString& place, QWidget& window)
{
    const auto print = [&out, &place](const QString& where, const QString& text) {
        if (!text.isEmpty())
            out << place << '/' << where << '\t' << QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')) << '\n';
    };
    print(QStringLiteral("title"), window.windowTitle());
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (int i = 0; i < widgets.size(); ++i) {
        QWidget* widget = widgets[i];
        const QString where = QStringLiteral("%1:%2").arg(i).arg(widget->objectName());
        if (auto* label = qobject_cast<QLabel*>(widget))
            print(where + QStringLiteral(".text"), label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            print(where + QStringLiteral(".text"), button->text());
        if (auto* frame = qobject_cast<CaptionFrame*>(widget))
            print(where + QStringLiteral(".caption"), frame->caption());
        print(where + QStringLiteral(".toolTip"), widget->toolTip());
        print(where + QStringLiteral(".name"), widget->accessibleName());
        print(where + QStringLiteral(".description"), widget->accessibleDescription());
    }
}

// Every window of the game: the main window after a spin, the winnings window, the name
// dialog and what it keeps for a player who types nothing, and each message.
void printEveryWindow(QTextStream& out)
{
    WindowRig rig;
    rig.store.values["Settings/HautScore"] = "250";
    rig.store.values["Settings/NomScore"] = "42";
    rig.open();
    MainWindow& window = *rig.window;
    out << "start/lever.description\t" << rig.child<QPushButton>("lever")->accessibleDescription() << '\n';
    loseOneSpin(rig);
    printTexts(out, QStringLiteral("main"), window);

    window.machine().showWinnings();
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* winnings = qobject_cast<WinningsWindow*>(top))
            printTexts(out, QStringLiteral("winnings"), *winnings);
    }

    NameDialog dialog(250);
    printTexts(out, QStringLiteral("name"), dialog);
    out << "name/kept\t" << dialog.bestName() << '\n';

    int messages = 0;
    MessageCloser closer([&out, &messages](QMessageBox& box) {
        printTexts(out, QStringLiteral("message%1").arg(++messages), box);
    });
    window.showLeaving(150, true);
    window.showLeaving(150, false);
    window.showBankrupt();
    window.showRecordFailure("/home/joueur/.config/Orvane/Orvane.conf");
}

// The name box's own menu, as a right click opens it.
void printNameBoxMenu(QTextStream& out)
{
    NameDialog dialog(250);
    const std::unique_ptr<QMenu> menu(dialog.findChild<QLineEdit*>("nameBox")->createStandardContextMenu());
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator())
            out << action->text().section(QLatin1Char('\t'), 0, 0) << '\n';
    }
}

int probe(const QByteArray& which)
{
    QTextStream out(stdout);
    if (which == "sample")
        printSample(out);
    else if (which == "windows")
        printEveryWindow(out);
    else if (which == "menu")
        printNameBoxMenu(out);
    else
        return 1;
    return 0;
}

// Texts as they are in French and in English alike: a line made only of these words, numbers
// and signs is no French left behind.
bool sameInBothLanguages(const QString& text)
{
    static const QStringList kWords{"Orvane", "v", "BAR", "OK", "Game", "Over", "Orange", "https", "orvane",
                                    "example", "home", "joueur", "config", "conf"};
    static const QRegularExpression word(QStringLiteral("\\p{L}+"));
    for (auto match = word.globalMatch(text); match.hasNext();) {
        if (!kWords.contains(match.next().captured()))
            return false;
    }
    return true;
}

// The "where<TAB>text" lines of printTexts() as a map.
QMap<QString, QString> textsByPlace(const QStringList& lines)
{
    QMap<QString, QString> texts;
    for (const QString& line : lines)
        texts.insert(line.section(QLatin1Char('\t'), 0, 0), line.section(QLatin1Char('\t'), 1));
    return texts;
}

// Every window's texts in a language, walked once for all the cases that read them.
const QMap<QString, QString>& everyText(const QString& locale)
{
    static QMap<QString, QMap<QString, QString>> walked;
    if (!walked.contains(locale))
        walked.insert(locale, textsByPlace(probeUnder(QStringLiteral("windows"), {QStringLiteral("LANG=") + locale})));
    return walked[locale];
}

// The text of the one place whose "where" ends as given ("main/", ":lever.description"): the
// widgets' numbers in the walk are left out.
QString textAt(const QMap<QString, QString>& texts, const QString& window, const QString& end)
{
    QStringList found;
    for (auto text = texts.cbegin(); text != texts.cend(); ++text) {
        if (text.key().startsWith(window + QLatin1Char('/')) && text.key().endsWith(end))
            found << text.value();
    }
    return found.size() == 1 ? found.front() : QStringLiteral("%1 places: %2").arg(found.size()).arg(found.join(" | "));
}

} // namespace

void LanguagesTest::environmentsChooseTheLanguage_data()
{
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<bool>("english");

    QTest::newRow("no variable") << QStringList{} << false;
    QTest::newRow("C") << QStringList{"LC_ALL=C"} << false;
    QTest::newRow("POSIX") << QStringList{"LANG=POSIX"} << false;
    QTest::newRow("France") << QStringList{"LANG=fr_FR.UTF-8"} << false;
    QTest::newRow("Quebec") << QStringList{"LANG=fr_CA.UTF-8"} << false;
    QTest::newRow("United States") << QStringList{"LANG=en_US.UTF-8"} << true;
    QTest::newRow("United Kingdom") << QStringList{"LANG=en_GB.UTF-8"} << true;
    QTest::newRow("German, then English") << QStringList{"LANGUAGE=de:en", "LANG=de_DE.UTF-8"} << true;
    QTest::newRow("French, then English") << QStringList{"LANGUAGE=fr:en", "LANG=en_US.UTF-8"} << false;
    QTest::newRow("English messages, French rest")
        << QStringList{"LC_MESSAGES=en_US.UTF-8", "LANG=fr_FR.UTF-8"} << true;
    QTest::newRow("Spanish, no catalogue") << QStringList{"LANG=es_ES.UTF-8"} << false;
    QTest::newRow("garbage") << QStringList{"LANG=xx_YY.bogus"} << false;
    QTest::newRow("empty language list") << QStringList{"LANGUAGE=", "LANG=en_US.UTF-8"} << true;
    QTest::newRow("C with a language list") << QStringList{"LC_ALL=C", "LANGUAGE=en"} << false;
}

void LanguagesTest::environmentsChooseTheLanguage()
{
    QFETCH(QStringList, variables);
    QFETCH(bool, english);

    const QString title = QStringLiteral("Orvane v") + QLatin1String(orvane::kVersion);
    const QStringList french{title, "Lancer", "Quitter", "Gains - Meilleur Score - A propos",
                             "Perdu ! - Banque 99 €", "Faillite ! La banque ne fait pas de crédit !"};
    const QStringList inEnglish{title, "Spin", "Quit", "Payouts, best score and about Orvane", "No win – Bank €99",
                                "Bankrupt! The bank does not give credit."};
    QCOMPARE(probeUnder(QStringLiteral("sample"), variables), english ? inEnglish : french);

    const QStringList help = run(QStringLiteral(ORVANE_PROGRAM), {"--help"}, playerEnvironment(variables));
    QVERIFY(!help.isEmpty());
    QCOMPARE(help.front(), english ? QStringLiteral("Usage: orvane [OPTION]...")
                                   : QStringLiteral("Utilisation : orvane [OPTION]..."));
}

void LanguagesTest::englishLeavesNoFrenchText()
{
    const QMap<QString, QString> french = textsByPlace(probeUnder(QStringLiteral("windows"), {"LANG=fr_FR.UTF-8"}));
    const QMap<QString, QString> english = textsByPlace(probeUnder(QStringLiteral("windows"), {"LANG=en_US.UTF-8"}));
    // Every window and message was walked, and showed the same things in both languages.
    for (const char* place : {"main/title", "winnings/title", "name/title", "name/kept", "message4/title"})
        QVERIFY2(english.contains(place), place);
    QCOMPARE(english.keys(), french.keys());

    QStringList leftInFrench;
    for (auto text = english.cbegin(); text != english.cend(); ++text) {
        if (text.value() == french.value(text.key()) && !sameInBothLanguages(text.value()))
            leftInFrench << text.key() + QLatin1String(": ") + text.value();
    }
    QVERIFY2(leftInFrench.isEmpty(), qPrintable(leftInFrench.join(QLatin1Char('\n'))));
}

void LanguagesTest::playerReadsAndHearsEachLanguage_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("french");
    QTest::addColumn<QString>("english");

    // The main window at start and after a lost spin at a stake of 1, with a record of 250 held by
    // "42".
    QTest::newRow("bank") << "main" << ":bankLabel.text" << " 99 €" << "€99";
    QTest::newRow("best score") << "main" << ":bestScoreLabel.text" << "Meilleur score : 250 €" << "Best score: €250";
    QTest::newRow("caption") << "main" << ":reelFrame.caption" << "Perdu ! - Banque 99 €" << "No win – Bank €99";
    QTest::newRow("what the lever says at start")
        << "start" << "lever.description" << "Banque 100 € - Mise € 1. Meilleur score : 250 € - Réalisé par : 42"
        << "Bank €100 – Stake €1. Best score: €250 – Set by: 42";
    QTest::newRow("what the lever says")
        << "main" << ":lever.description"
        << "Prune, Cloche, Étoile. Perdu ! - Banque 99 € - Mise € 1"
        << "Plum, Bell, Star. No win – Bank €99 – Stake €1";
    QTest::newRow("stake bar") << "main" << ":stakeBar.description" << "La mise maxi est de 50 Euros"
                               << "The highest stake is €50";
    QTest::newRow("paytable line") << "winnings" << ":threeBarsGain.name" << "BAR BAR BAR 100 Euros"
                                   << "BAR BAR BAR €100";
    QTest::newRow("record") << "winnings" << ":bestScoreLabel.text" << " 250 €" << "€250";
    QTest::newRow("record as read") << "winnings" << ":bestScoreLabel.name" << "Meilleur Score 250 €"
                                    << "Best score: €250";
    QTest::newRow("name dialog's score") << "name" << ":bestScoreLabel.name" << "Meilleur score : 250 €"
                                         << "Best score: €250";
    // Leaving with a bank of 150, with a new record, then without.
    QTest::newRow("new record's title") << "message1" << "title" << "Bravo ! - Meilleur score !"
                                        << "Well done – a new best score!";
    QTest::newRow("leaving with a record") << "message1" << ":qt_msgbox_label.text"
                                           << "Bravo ! - Vous quittez avec 150 Euros." << "You leave with €150.";
    QTest::newRow("leaving without") << "message2" << ":qt_msgbox_label.text"
                                     << "Bravo ! - Vous quittez avec 150 Euros." << "You leave with €150.";
}

void LanguagesTest::playerReadsAndHearsEachLanguage()
{
    QFETCH(QString, window);
    QFETCH(QString, place);
    QFETCH(QString, french);
    QFETCH(QString, english);
    QCOMPARE(textAt(everyText(QStringLiteral("fr_FR.UTF-8")), window, place), french);
    QCOMPARE(textAt(everyText(QStringLiteral("en_US.UTF-8")), window, place), english);
}

void LanguagesTest::englishWritesMoneyAndDashesAsEnglish()
{
    // English puts the euro sign before the amount, writes a dash as a dash, an ellipsis as one
    // sign, and ends a sentence with one mark.
    const QList<std::pair<const char*, QRegularExpression>> faults{
        {"euro sign after the amount", QRegularExpression(QStringLiteral("\\d\\s*€"))},
        {"space after the euro sign", QRegularExpression(QStringLiteral("€\\s"))},
        {"euros in words", QRegularExpression(QStringLiteral("euros?\\b"), QRegularExpression::CaseInsensitiveOption)},
        {"hyphen as a dash", QRegularExpression(QStringLiteral("\\s-\\s"))},
        {"three dots", QRegularExpression(QStringLiteral("\\.\\.\\.|\\s…"))},
        {"marks doubled", QRegularExpression(QStringLiteral("[!?]{2}"))},
        {"space before a mark", QRegularExpression(QStringLiteral("\\s[!?:;]"))},
        {"mark with no meaning", QRegularExpression(QStringLiteral("^\\s*\\*"))},
    };
    QStringList found;
    const QMap<QString, QString> english = everyText(QStringLiteral("en_US.UTF-8"));
    QVERIFY(english.contains(QStringLiteral("main/title")));
    for (auto text = english.cbegin(); text != english.cend(); ++text) {
        for (const auto& [fault, pattern] : faults) {
            if (pattern.match(text.value()).hasMatch())
                found << QStringLiteral("%1, %2: %3").arg(QLatin1String(fault), text.key(), text.value());
        }
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

void LanguagesTest::commandLineSpeaksEnglish()
{
    // The highest stake is the rules' own, in each language's order.
    const QStringList french = run(QStringLiteral(ORVANE_PROGRAM), {"--help"}, playerEnvironment({"LANG=fr_FR.UTF-8"}));
    const QStringList english = run(QStringLiteral(ORVANE_PROGRAM), {"--help"}, playerEnvironment({"LANG=en_US.UTF-8"}));
    QVERIFY(french.size() > 1 && english.size() > 1);
    QCOMPARE(french.at(1), QStringLiteral("Bandit manchot pour un joueur : misez de 1 à %1 € et tirez le levier.").arg(kHighestStake));
    QCOMPARE(english.at(1), QStringLiteral("A one-armed bandit for one player: stake €1 to €%1 and pull the lever.").arg(kHighestStake));

    // With no display, one line says so and what to do.
    QProcessEnvironment noDisplay = playerEnvironment({"LANG=en_US.UTF-8"});
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        noDisplay.remove(QLatin1String(variable));
    QProcess process;
    process.setProcessEnvironment(noDisplay);
    process.start(QStringLiteral(ORVANE_PROGRAM), {});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 1);
    QCOMPARE(QString::fromUtf8(process.readAllStandardError()),
             QStringLiteral("Orvane: no graphical display is available; start the game from a desktop session.\n"));
}

void LanguagesTest::toolkitMenusFollowAFrenchLocale()
{
    const QStringList menu = probeUnder(QStringLiteral("menu"), {"LANG=fr_FR.UTF-8"});
    QVERIFY(!menu.isEmpty());
    QVERIFY2(menu.contains(QStringLiteral("Co&ller")) && menu.contains(QStringLiteral("&Annuler")),
             qPrintable(menu.join(QLatin1String(", "))));
}

int main(int argc, char** argv)
{
    // As the game does: the language chosen first, and given to the application once it exists.
    PlayerLanguage language;
    QApplication application(argc, argv);
    if (const QByteArray which = qgetenv(kProbeVariable); !which.isEmpty()) {
        language.install();
        return probe(which);
    }
    LanguagesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_languages.moc"
