#include "Version.h"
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
    const QStringList inEnglish{title, "Spin", "Quit", "Winnings - Best Score - About", "Lost! - Bank 99 €",
                                "Bankrupt! The bank gives no credit!"};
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
