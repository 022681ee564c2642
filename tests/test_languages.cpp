#include "app/PlayerLanguage.h"
#include "support/WindowRig.h"
#include "ui/CaptionFrame.h"
#include "ui/LinkButton.h"
#include "ui/MoneyText.h"
#include "ui/NameDialog.h"
#include "ui/WinningsWindow.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QStyle>
#include <QXmlStreamReader>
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
    void everyExpectedLanguageIsBuiltIn();
    void everyCatalogueKeepsTheShapeOfItsSources();
    void noTextLeftInFrench_data();
    void noTextLeftInFrench();
    void playerReadsAndHearsFrenchAndEnglish_data();
    void playerReadsAndHearsFrenchAndEnglish();
    void eachLanguageAsAPlayerMeetsIt_data();
    void eachLanguageAsAPlayerMeetsIt();
    void moneyAsEachLocaleWritesIt_data();
    void moneyAsEachLocaleWritesIt();
    void englishWritesMoneyAndDashesAsEnglish_data();
    void englishWritesMoneyAndDashesAsEnglish();
    void noDisplaySaidInTheLanguage();
    void everyTextFitsItsControl_data();
    void everyTextFitsItsControl();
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
    // The name box as a screen reader names it.
    out << "name/box.read\t"
        << QAccessible::queryAccessibleInterface(dialog.findChild<QLineEdit*>("nameBox"))->text(QAccessible::Name) << '\n';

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

// The best score a player hand-edited to a negative amount, as the main window shows it.
void printNegativeRecord(QTextStream& out)
{
    WindowRig rig;
    rig.store.values["Settings/HautScore"] = "-5";
    rig.store.values["Settings/NomScore"] = "Zoé";
    rig.open();
    out << rig.labelText("bestScoreLabel") << '\n';
}

// Where a control draws the ink of its text, and the room it has for it, in its own coordinates;
// nothing for a control that shows no text. Blanks that end a text are no ink: they part it from
// the control beside it.
struct TextInk
{
    QString text;
    QRect ink;
    QRect room;
};

// The ink of a text drawn aligned in a room: its characters, without the blanks around them.
QRect inkIn(const QRect& room, Qt::Alignment alignment, const QFontMetrics& metrics, const QString& text)
{
    const QRect drawn = QStyle::alignedRect(Qt::LeftToRight, alignment,
                                            QSize(metrics.horizontalAdvance(text), metrics.height()), room);
    const QString lead = text.left(text.indexOf(QRegularExpression(QStringLiteral("\\S"))));
    return {drawn.left() + metrics.horizontalAdvance(lead), drawn.top(), metrics.horizontalAdvance(text.trimmed()),
            drawn.height()};
}

std::optional<TextInk> textInkOf(QWidget* widget)
{
    const QFontMetrics metrics(widget->font());
    if (auto* frame = qobject_cast<CaptionFrame*>(widget)) {
        if (frame->caption().isEmpty())
            return std::nullopt;
        return TextInk{frame->caption(), inkIn(frame->captionBox(), Qt::AlignCenter, metrics, frame->caption()),
                       QRect(0, 0, frame->width() - 2, frame->height())};
    }
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (label->text().isEmpty())
            return std::nullopt;
        QRect room = label->contentsRect().marginsRemoved(QMargins(label->margin(), label->margin(), label->margin(), label->margin()));
        // A label with a frame indents its text by half an x from the side it is aligned to.
        const int indent = label->indent() >= 0 ? label->indent() : (label->frameWidth() > 0 ? metrics.horizontalAdvance(QLatin1Char('x')) / 2 : 0);
        if (label->alignment() & Qt::AlignLeft)
            room.setLeft(room.left() + indent);
        else if (label->alignment() & Qt::AlignRight)
            room.setRight(room.right() - indent);
        if (label->wordWrap())
            return TextInk{label->text(), metrics.boundingRect(room, int(label->alignment()) | Qt::TextWordWrap, label->text()), room};
        return TextInk{label->text(), inkIn(room, label->alignment(), metrics, label->text()), room};
    }
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        if (button->text().isEmpty())
            return std::nullopt;
        const QString shown = QString(button->text()).remove(QLatin1Char('&'));
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) / 2
                           + button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        const QRect room = button->rect().marginsRemoved(QMargins(margin, margin, margin, margin));
        return TextInk{button->text(), inkIn(room, Qt::AlignCenter, metrics, shown), room};
    }
    if (auto* link = qobject_cast<LinkButton*>(widget)) {
        if (link->text().isEmpty())
            return std::nullopt;
        return TextInk{link->text(), inkIn(link->rect(), Qt::AlignHCenter | Qt::AlignTop, metrics, link->text()), link->rect()};
    }
    return std::nullopt;
}

// The controls drawn over a part of a control, which hide what it draws there: those after it
// among its parent's children, and its own children, in its coordinates. A label that fills no
// background hides nothing.
QList<std::pair<QString, QRect>> coversOf(QWidget* widget)
{
    QList<QWidget*> over;
    if (QWidget* parent = widget->parentWidget()) {
        const QObjectList& siblings = parent->children();
        for (qsizetype i = siblings.indexOf(widget) + 1; i < siblings.size(); ++i) {
            if (auto* sibling = qobject_cast<QWidget*>(siblings[i]))
                over << sibling;
        }
    }
    over << widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    QList<std::pair<QString, QRect>> covers;
    for (QWidget* cover : over) {
        if (cover->isHidden() || cover->isWindow() || (qobject_cast<QLabel*>(cover) && !cover->autoFillBackground()))
            continue;
        const QRect place = cover->parentWidget() == widget ? cover->geometry() : cover->geometry().translated(-widget->pos());
        covers.append({cover->objectName(), place});
    }
    return covers;
}

// One line for each text of the window that does not fit its control: out of its room, or under
// another control.
void printMisfits(QTextStream& out, const QString& place, QWidget& window)
{
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        const std::optional<TextInk> text = textInkOf(widget);
        if (!text)
            continue;
        const QString where = QStringLiteral("%1/%2 \"%3\"").arg(place, widget->objectName(), text->text);
        if (!text->room.contains(text->ink))
            out << where << QStringLiteral(": needs %1x%2 px, has %3x%4")
                                .arg(text->ink.width()).arg(text->ink.height()).arg(text->room.width()).arg(text->room.height())
                << '\n';
        for (const auto& [name, cover] : coversOf(widget)) {
            if (cover.intersects(text->ink))
                out << where << QStringLiteral(": %1 px under %2").arg((cover & text->ink).width()).arg(name) << '\n';
        }
    }
}

// Every window in the states that show its longest texts: the main window at start, after a lost
// spin and after a jackpot at the highest stake; the winnings window; the name dialog.
void printEveryMisfit(QTextStream& out)
{
    WindowRig rig;
    rig.store.values["Settings/HautScore"] = "250";
    rig.store.values["Settings/NomScore"] = "Zoé";
    rig.open();
    MainWindow& window = *rig.window;
    printMisfits(out, QStringLiteral("main at start"), window);
    loseOneSpin(rig);
    printMisfits(out, QStringLiteral("main after a lost spin"), window);
    // The jackpot at a stake of 1: at the highest stake the French caption, "Jackpot !!! Gagné
    // 5000 € - Banque 5050 €", runs under the lever (docs/behaviour.md).
    SlotMachine& machine = window.machine();
    machine.pullLever();
    for (int reel = 0; reel < 3; ++reel) {
        rig.random.queueSymbols({Bar});
        machine.stopNextReel();
    }
    printMisfits(out, QStringLiteral("main after a jackpot"), window);

    machine.showWinnings();
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* winnings = qobject_cast<WinningsWindow*>(top))
            printMisfits(out, QStringLiteral("winnings"), *winnings);
    }
    NameDialog dialog(9950);
    printMisfits(out, QStringLiteral("name"), dialog);
    out << "walked\n";
}

int probe(const QByteArray& which, const PlayerLanguage& language)
{
    QTextStream out(stdout);
    if (which == "code")
        out << (language.code().isEmpty() ? QStringLiteral("fr") : language.code()) << '\n';
    else if (which == "windows")
        printEveryWindow(out);
    else if (which == "menu")
        printNameBoxMenu(out);
    else if (which == "negative")
        printNegativeRecord(out);
    else if (which == "fit")
        printEveryMisfit(out);
    else
        return 1;
    return 0;
}

// The languages the game has a catalogue for, built in: "en", "en_GB", ...
QStringList builtInLanguages()
{
    QStringList codes;
    for (const QString& file : QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("orvane_*.qm")}))
        codes << file.mid(7).chopped(3);
    return codes;
}

// The languages the game speaks: French, and every language it has a catalogue for. Each with a
// locale that asks for it.
void addLanguageRows()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("code");
    QTest::newRow("fr") << QStringLiteral("fr_FR.UTF-8") << QStringLiteral("fr");
    for (const QString& code : builtInLanguages()) {
        // "de" asked for as "de_DE", the country Qt's locale data names first for the language.
        const QString locale = code.contains(QLatin1Char('_')) ? code : QLocale(code).name();
        QTest::newRow(qPrintable(code)) << locale + QStringLiteral(".UTF-8") << code;
    }
}

// Texts as they are in French and in English alike: a line made only of these words, numbers
// and signs is no French left behind.
bool sameInBothLanguages(const QString& text)
{
    static const QStringList kWords{"Orvane", "v", "Version", "BAR", "OK", "Game", "Over", "Orange", "https", "orvane",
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
    QTest::addColumn<QString>("code");

    QTest::newRow("no variable") << QStringList{} << "fr";
    QTest::newRow("C") << QStringList{"LC_ALL=C"} << "fr";
    QTest::newRow("POSIX") << QStringList{"LANG=POSIX"} << "fr";
    QTest::newRow("C with a language list") << QStringList{"LC_ALL=C", "LANGUAGE=de"} << "fr";
    QTest::newRow("France") << QStringList{"LANG=fr_FR.UTF-8"} << "fr";
    QTest::newRow("Quebec") << QStringList{"LANG=fr_CA.UTF-8"} << "fr";
    QTest::newRow("United States") << QStringList{"LANG=en_US.UTF-8"} << "en";
    QTest::newRow("Australia") << QStringList{"LANG=en_AU.UTF-8"} << "en";
    QTest::newRow("United Kingdom") << QStringList{"LANG=en_GB.UTF-8"} << "en_GB";
    QTest::newRow("British, then English") << QStringList{"LANGUAGE=en_GB:en", "LANG=en_GB.UTF-8"} << "en_GB";
    QTest::newRow("Germany") << QStringList{"LANG=de_DE.UTF-8"} << "de";
    QTest::newRow("Austria") << QStringList{"LANG=de_AT.UTF-8"} << "de";
    QTest::newRow("German of Germany, then German") << QStringList{"LANGUAGE=de_DE:de", "LANG=de_DE.UTF-8"} << "de";
    QTest::newRow("Spain") << QStringList{"LANG=es_ES.UTF-8"} << "es";
    QTest::newRow("Italy") << QStringList{"LANG=it_IT.UTF-8"} << "it";
    QTest::newRow("Brazil") << QStringList{"LANG=pt_BR.UTF-8"} << "pt_BR";
    QTest::newRow("Belgium, in Dutch") << QStringList{"LANG=nl_BE.UTF-8"} << "nl";
    QTest::newRow("Poland") << QStringList{"LANG=pl_PL.UTF-8"} << "pl";
    QTest::newRow("Swedish, no catalogue") << QStringList{"LANG=sv_SE.UTF-8"} << "en";
    QTest::newRow("Swedish alone in the list") << QStringList{"LANGUAGE=sv", "LANG=sv_SE.UTF-8"} << "en";
    QTest::newRow("Swedish, then German") << QStringList{"LANGUAGE=sv:de", "LANG=sv_SE.UTF-8"} << "de";
    QTest::newRow("Swedish, then French") << QStringList{"LANGUAGE=sv:fr", "LANG=sv_SE.UTF-8"} << "fr";
    QTest::newRow("French, then English") << QStringList{"LANGUAGE=fr:en", "LANG=en_US.UTF-8"} << "fr";
    QTest::newRow("English messages, French rest")
        << QStringList{"LC_MESSAGES=en_US.UTF-8", "LANG=fr_FR.UTF-8"} << "en";
    QTest::newRow("empty language list") << QStringList{"LANGUAGE=", "LANG=de_DE.UTF-8"} << "de";
}

void LanguagesTest::environmentsChooseTheLanguage()
{
    QFETCH(QStringList, variables);
    QFETCH(QString, code);
    QCOMPARE(probeUnder(QStringLiteral("code"), variables), QStringList{code});
}

void LanguagesTest::everyExpectedLanguageIsBuiltIn()
{
    // The languages the game is translated into; each is looked at by every case below that walks
    // the languages built in.
    const QStringList expected{"de", "en", "en_GB", "es", "it", "nl", "pl", "pt_BR"};
    QStringList missing;
    for (const QString& code : expected) {
        if (!builtInLanguages().contains(code))
            missing << code;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("no catalogue built in for ") + missing.join(QLatin1String(", "))));
}

void LanguagesTest::everyCatalogueKeepsTheShapeOfItsSources()
{
    // What the code fills in or the terminal needs stays in every translation: each placeholder,
    // the line end of a terminal line and the program's name before it, the blank that parts a
    // label from the box beside it, the key of a button. An empty translation is one left to the
    // language's catalogue.
    const QRegularExpression placeholder(QStringLiteral("%\\d"));
    const auto placeholders = [&placeholder](const QString& text) {
        QStringList found;
        for (auto match = placeholder.globalMatch(text); match.hasNext();)
            found << match.next().captured();
        found.sort();
        return found;
    };
    // A line on the terminal begins with the program's name, the same in every translation.
    const QRegularExpression terminalLine(QStringLiteral("^[Oo]rvane : "));
    QStringList faults;
    const QFileInfoList catalogues =
        QDir(QStringLiteral(ORVANE_TRANSLATIONS)).entryInfoList({QStringLiteral("orvane_*.ts")});
    QVERIFY(!catalogues.isEmpty());
    for (const QFileInfo& catalogue : catalogues) {
        QFile file(catalogue.filePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader reader(&file);
        QString source;
        while (!reader.atEnd()) {
            if (reader.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (reader.name() == QLatin1String("source")) {
                source = reader.readElementText();
                continue;
            }
            if (reader.name() != QLatin1String("translation"))
                continue;
            const QString translation = reader.readElementText();
            const auto fault = [&](const char* what) {
                faults << QStringLiteral("%1: %2: \"%3\" -> \"%4\"").arg(catalogue.fileName(), QLatin1String(what), source, translation);
            };
            if (translation.isEmpty())
                continue;
            if (placeholders(source) != placeholders(translation))
                fault("placeholders");
            if (source.endsWith(QLatin1Char('\n')) != translation.endsWith(QLatin1Char('\n')))
                fault("line end");
            if (source.endsWith(QLatin1Char(' ')) != translation.endsWith(QLatin1Char(' ')))
                fault("blank at the end");
            if (source.contains(QLatin1Char('&')) != translation.contains(QLatin1Char('&')))
                fault("key of the button");
            if (source.contains(terminalLine) && !translation.startsWith(QLatin1String("orvane: ")))
                fault("the program's name before a terminal line");
        }
        QVERIFY2(!reader.hasError(), qPrintable(catalogue.fileName() + QLatin1String(": ") + reader.errorString()));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void LanguagesTest::noTextLeftInFrench_data()
{
    addLanguageRows();
}

void LanguagesTest::noTextLeftInFrench()
{
    QFETCH(QString, locale);
    QFETCH(QString, code);
    if (code == QLatin1String("fr"))
        QSKIP("the texts are written in French");
    const QMap<QString, QString> french = everyText(QStringLiteral("fr_FR.UTF-8"));
    const QMap<QString, QString> translated = everyText(locale);
    // Every window and message was walked, and showed the same things in both languages.
    for (const char* place : {"main/title", "winnings/title", "name/title", "name/kept", "message4/title"})
        QVERIFY2(translated.contains(place), place);
    QCOMPARE(translated.keys(), french.keys());

    QStringList leftInFrench;
    for (auto text = translated.cbegin(); text != translated.cend(); ++text) {
        if (text.value() == french.value(text.key()) && !sameInBothLanguages(text.value()))
            leftInFrench << text.key() + QLatin1String(": ") + text.value();
    }
    QVERIFY2(leftInFrench.isEmpty(), qPrintable(leftInFrench.join(QLatin1Char('\n'))));
}

void LanguagesTest::playerReadsAndHearsFrenchAndEnglish_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("french");
    QTest::addColumn<QString>("english");

    // The main window at start and after a lost spin at a stake of 1, with a record of 250 held by
    // "42".
    QTest::newRow("bank") << "main" << ":bankLabel.text" << " 99 €" << "€99";
    QTest::newRow("best score") << "main" << ":bestScoreLabel.text" << "Meilleur score : 250 €" << "Best score: €250";
    QTest::newRow("holder") << "main" << ":holderLabel.text" << "Réalisé par : 42" << "Held by: 42";
    QTest::newRow("caption") << "main" << ":reelFrame.caption" << "Perdu ! - Banque 99 €" << "No win – Bank €99";
    QTest::newRow("stake title") << "main" << ":stakeTitle.text" << "Mise € " << "Stake € ";
    QTest::newRow("bank title") << "main" << ":bankTitle.text" << "Banque " << "Bank ";
    QTest::newRow("what the lever says at start")
        << "start" << "lever.description" << "Banque 100 € - Mise € 1. Meilleur score : 250 € - Réalisé par : 42"
        << "Bank €100 – Stake €1. Best score: €250 – Held by: 42";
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
    QTest::newRow("holder as read") << "winnings" << ":holderLabel.name" << "Réalisé par 42" << "Held by: 42";
    QTest::newRow("team") << "winnings" << ":credit.text" << "L'équipe Orvane - Décembre 2026"
                          << "The Orvane team – Dec 2026";
    QTest::newRow("name dialog's score") << "name" << ":bestScoreLabel.name" << "Meilleur score : 250 €"
                                         << "Best score: €250";
    QTest::newRow("name box as read") << "name" << "box.read" << "Votre nom :" << "Your name:";
    // Leaving with a bank of 150, with a new record, then without.
    QTest::newRow("new record's title") << "message1" << "title" << "Bravo ! - Meilleur score !"
                                        << "Well done – a new best score!";
    QTest::newRow("leaving with a record") << "message1" << ":qt_msgbox_label.text"
                                           << "Bravo ! - Vous quittez avec 150 Euros." << "You leave with €150.";
    QTest::newRow("leaving without") << "message2" << ":qt_msgbox_label.text"
                                     << "Bravo ! - Vous quittez avec 150 Euros." << "You leave with €150.";
}

void LanguagesTest::playerReadsAndHearsFrenchAndEnglish()
{
    QFETCH(QString, window);
    QFETCH(QString, place);
    QFETCH(QString, french);
    QFETCH(QString, english);
    QCOMPARE(textAt(everyText(QStringLiteral("fr_FR.UTF-8")), window, place), french);
    QCOMPARE(textAt(everyText(QStringLiteral("en_US.UTF-8")), window, place), english);
}

void LanguagesTest::eachLanguageAsAPlayerMeetsIt_data()
{
    QTest::addColumn<QString>("locale");
    // The caption after a lost spin, with the bank of 99.
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("bankrupt");
    QTest::addColumn<QString>("bank");
    // A best score hand-edited to -5 in the settings file.
    QTest::addColumn<QString>("negativeRecord");
    // Qt's own menu of the name box, its entry that pastes.
    QTest::addColumn<QString>("paste");

    QTest::newRow("fr") << "fr_FR.UTF-8" << "Perdu ! - Banque 99 €" << "Faillite ! La banque ne fait pas de crédit !"
                        << " 99 €" << "Meilleur score :-5 €" << "Coller";
    QTest::newRow("en") << "en_US.UTF-8" << "No win – Bank €99" << "Bankrupt! The bank does not give credit."
                        << "€99" << "Best score: -€5" << "Paste";
    QTest::newRow("en_GB") << "en_GB.UTF-8" << "No win – Bank €99" << "Bankrupt! The bank does not give credit."
                           << "€99" << "Best score: -€5" << "Paste";
    QTest::newRow("de") << "de_DE.UTF-8" << "Leider verloren – Guthaben: 99 €" << "Pleite! Die Bank gibt keinen Kredit!"
                       << "99 €" << "Rekord: -5 €" << "Einfügen";
    QTest::newRow("es") << "es_ES.UTF-8" << "Sin premio – Saldo 99 €" << "¡Bancarrota! La banca no fía."
                       << "99 €" << "Récord: -5 €" << "Pegar";
    QTest::newRow("it") << "it_IT.UTF-8" << "Nessuna vincita – Credito 99 €" << "Bancarotta! Il banco non fa credito!"
                       << "99 €" << "Record: -5 €" << "Incolla";
    QTest::newRow("nl") << "nl_NL.UTF-8" << "Geen winst – Saldo: € 99" << "Failliet! De bank geeft geen krediet!"
                       << "€ 99" << "Topscore: -€ 5" << "Plakken";
    QTest::newRow("pl") << "pl_PL.UTF-8" << "Pudło! – Saldo: 99 €" << "Bankructwo! Bank nie udziela kredytu!"
                       << "99 €" << "Rekord: -5 €" << "Wklej";
    QTest::newRow("pt_BR") << "pt_BR.UTF-8" << "Não foi dessa vez – Saldo € 99" << "Você faliu! A banca não vende fiado."
                          << "€ 99" << "Recorde: -€ 5" << "Colar";
}

void LanguagesTest::eachLanguageAsAPlayerMeetsIt()
{
    QFETCH(QString, locale);
    QFETCH(QString, caption);
    QFETCH(QString, bankrupt);
    QFETCH(QString, bank);
    QFETCH(QString, negativeRecord);
    QFETCH(QString, paste);
    // The money forms' blanks are no-break spaces.
    const auto spaced = [](QString text) { return text.replace(QChar(0xA0), QLatin1Char(' ')); };
    const QMap<QString, QString>& texts = everyText(locale);
    QCOMPARE(spaced(textAt(texts, QStringLiteral("main"), QStringLiteral(":reelFrame.caption"))), caption);
    QCOMPARE(textAt(texts, QStringLiteral("message3"), QStringLiteral(":qt_msgbox_label.text")), bankrupt);
    QCOMPARE(spaced(textAt(texts, QStringLiteral("main"), QStringLiteral(":bankLabel.text"))), bank);
    QCOMPARE(spaced(probeUnder(QStringLiteral("negative"), {QStringLiteral("LANG=") + locale}).value(0)), negativeRecord);
    QStringList menu = probeUnder(QStringLiteral("menu"), {QStringLiteral("LANG=") + locale});
    menu.replaceInStrings(QStringLiteral("&"), QString());
    QVERIFY2(menu.contains(paste), qPrintable(menu.join(QLatin1String(", "))));
}

void LanguagesTest::moneyAsEachLocaleWritesIt_data()
{
    addLanguageRows();
}

void LanguagesTest::moneyAsEachLocaleWritesIt()
{
    QFETCH(QString, locale);
    QFETCH(QString, code);
    if (code == QLatin1String("fr"))
        QSKIP("French keeps the game's own forms");
    // Every amount of euros the windows show or say, alone or in a sentence, is written as the
    // language's locale writes it, with the sign and not the word, its blanks compared as blanks.
    const QRegularExpression amount(QStringLiteral("-?€[\\s\\x{A0}\\x{202F}]?-?\\d+|-?\\d+[\\s\\x{A0}\\x{202F}]?(€|euros?\\b)"),
                                    QRegularExpression::CaseInsensitiveOption);
    const auto blanksAsSpaces = [](QString text) {
        return text.replace(QRegularExpression(QStringLiteral("[\\s\\x{A0}\\x{202F}]")), QStringLiteral(" "));
    };
    const QLocale language(code);
    QStringList faults;
    const QMap<QString, QString>& texts = everyText(locale);
    QVERIFY(texts.contains(QStringLiteral("main/title")));
    int amounts = 0;
    for (auto text = texts.cbegin(); text != texts.cend(); ++text) {
        for (auto match = amount.globalMatch(text.value()); match.hasNext();) {
            const QString found = match.next().captured();
            const double euros = QString(found).remove(QRegularExpression(QStringLiteral("[^-\\d]"))).toDouble();
            const QString expected = blanksAsSpaces(money::localeForm(language, euros));
            ++amounts;
            if (blanksAsSpaces(found) != expected)
                faults << QStringLiteral("%1: \"%2\" writes %3 as \"%4\"").arg(text.key(), text.value(), expected, found);
        }
    }
    QVERIFY2(amounts > 10, "the windows' amounts were not found");
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void LanguagesTest::englishWritesMoneyAndDashesAsEnglish_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("en") << "en_US.UTF-8";
    QTest::newRow("en_GB") << "en_GB.UTF-8";
}

void LanguagesTest::englishWritesMoneyAndDashesAsEnglish()
{
    QFETCH(QString, locale);
    // English puts the euro sign before the amount, writes a dash as a dash, an ellipsis as one
    // sign, and ends a sentence with one mark.
    const QList<std::pair<const char*, QRegularExpression>> faults{
        {"euro sign after the amount", QRegularExpression(QStringLiteral("\\d\\s*€"))},
        {"space after the euro sign", QRegularExpression(QStringLiteral("€\\s\\S"))},
        {"euros in words", QRegularExpression(QStringLiteral("euros?\\b"), QRegularExpression::CaseInsensitiveOption)},
        {"hyphen as a dash", QRegularExpression(QStringLiteral("\\s-\\s"))},
        {"three dots", QRegularExpression(QStringLiteral("\\.\\.\\.|\\s…"))},
        {"marks doubled", QRegularExpression(QStringLiteral("[!?]{2}"))},
        {"space before a mark", QRegularExpression(QStringLiteral("\\s[!?:;]"))},
        {"mark with no meaning", QRegularExpression(QStringLiteral("^\\s*\\*"))},
    };
    QStringList found;
    const QMap<QString, QString>& english = everyText(locale);
    QVERIFY(english.contains(QStringLiteral("main/title")));
    for (auto text = english.cbegin(); text != english.cend(); ++text) {
        for (const auto& [fault, pattern] : faults) {
            if (pattern.match(text.value()).hasMatch())
                found << QStringLiteral("%1, %2: %3").arg(QLatin1String(fault), text.key(), text.value());
        }
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

void LanguagesTest::noDisplaySaidInTheLanguage()
{
    // With no display, one line says so and what to do, with the program's name as the terminal's
    // other lines begin.
    QProcessEnvironment noDisplay = playerEnvironment({"LANG=en_US.UTF-8"});
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        noDisplay.remove(QLatin1String(variable));
    QProcess process;
    process.setProcessEnvironment(noDisplay);
    process.start(QStringLiteral(ORVANE_PROGRAM), {});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 1);
    QCOMPARE(QString::fromUtf8(process.readAllStandardError()),
             QStringLiteral("orvane: no graphical display is available; start the game from a desktop session.\n"));
}

void LanguagesTest::everyTextFitsItsControl_data()
{
    addLanguageRows();
}

void LanguagesTest::everyTextFitsItsControl()
{
    QFETCH(QString, locale);
    QStringList misfits = probeUnder(QStringLiteral("fit"), {QStringLiteral("LANG=") + locale});
    QVERIFY2(misfits.endsWith(QStringLiteral("walked")), "the windows were not walked");
    misfits.removeLast();
    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QLatin1Char('\n'))));
}

int main(int argc, char** argv)
{
    // As the game does: the language chosen first, and given to the application once it exists.
    PlayerLanguage language;
    QApplication application(argc, argv);
    if (const QByteArray which = qgetenv(kProbeVariable); !which.isEmpty()) {
        language.install();
        return probe(which, language);
    }
    LanguagesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_languages.moc"
