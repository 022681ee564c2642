/*
 * Exercises the best-score name dialog and the winnings window, with its paytable, best score and
 * about links, through a WindowRig whose store values and action log stand in for settings and
 * desktop requests. The helpers find the visible winnings windows, grab the pixels around a
 * control to tell whether a focus ring shows, and read what accessibility reports for a control.
 * cleanup closes every winnings window and flushes deferred deletes after each test, so the next
 * one starts with none open. Tests that quit the machine run the application's event loop, with
 * timers that act as the player on the modal windows that appear.
 */
#include "game/Paytable.h"
#include "support/MachineProbe.h"
#include "support/ShowActive.h"
#include "support/TryCompare.h"
#include "support/WindowRig.h"
#include "ui/Design.h"
#include "ui/NameDialog.h"
#include "ui/WinningsWindow.h"

#include <QClipboard>
#include <QInputMethodEvent>
#include <QAccessible>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>

namespace {

// Top-level widgets that cast to WinningsWindow and are visible, in the order the application
// lists them.
QList<WinningsWindow*> openWinningsWindows()
{
    QList<WinningsWindow*> found;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // The visibility check means a window that has been closed but not yet deleted is not
        // counted.
        if (auto* form = qobject_cast<WinningsWindow*>(window); form && form->isVisible())
            found << form;
    }
    return found;
}

QImage shown(QWidget* control)
{
    // Converting to RGB32 gives every grab the same pixel format, so images compare pixel by
    // pixel.
    return control->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The window's pixels around a control, four beyond it on each side, where its ring shows.
QImage around(QWidget* control)
{
    QWidget* window = control->window();
    // For an 80×30 control, the area is 88×38, starting 4 pixels above and to the left of it, in
    // window coordinates.
    const QRect area(control->mapTo(window, QPoint(-4, -4)), control->size() + QSize(8, 8));
    return window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

// The pixels of two looks around a control (see around()) that differ by 40 % of a channel's
// range at least: outside the control, or with it (`all`).
int clearlyChanged(const QImage& a, const QImage& b, const QWidget* control, bool all = false)
{
    // In around()'s image, the control itself starts at (4, 4) and keeps its own size.
    const QRect inside(QPoint(4, 4), control->size());
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            // The largest of the three channel differences. 102 is 40 % of 255.
            const int most = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                       std::abs(qBlue(p) - qBlue(q))});
            // The comparison's true or false adds 1 or 0. Pixels inside the control are skipped
            // unless all is set.
            count += most >= 102 && (all || !inside.contains(x, y));
        }
    }
    return count;
}

// Whether a ring at least two pixels wide goes round the control, clear against the window.
bool ringed(const QImage& focused, const QImage& unfocused, const QWidget* control)
{
    // Perimeter times width: a ring two pixels wide round a 75×23 control needs 2 × 2 × 98 = 392
    // clearly changed pixels outside it.
    return clearlyChanged(focused, unfocused, control) >= 2 * 2 * (control->width() + control->height());
}

// What a screen reader says of a control: its name, and its role.
QString spokenAs(QWidget* control)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    // " button" is appended only for the Button role, which is how the expected tab order marks
    // the links and OK.
    return accessible->text(QAccessible::Name) + (accessible->role() == QAccessible::Button ? " button" : "");
}

// The winnings window of a main window on fakes, open and active, its log cleared.
WinningsWindow* openActiveWinningsWindow(WindowRig& rig)
{
    // front() expects showWinnings to have left exactly one visible winnings window.
    rig.open().machine().showWinnings();
    WinningsWindow* form = openWinningsWindows().front();
    setActiveWindow(form);
    // nullptr signals that the window never became active, so callers check the result with
    // QVERIFY.
    if (!QTest::qWaitForWindowActive(form))
        return nullptr;
    // Cleared so that the entry logged while opening the window does not count in what follows.
    rig.log.clear();
    return form;
}

} // namespace

class InformationWindowsTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();

    void nameDialogLayout();
    void nameFromTheBox_data();
    void nameFromTheBox();
    void nameBoxHoldsThirtyCharacters_data();
    void nameBoxHoldsThirtyCharacters();
    void escapeLeavesTheDialogOpen();
    void enterPressesTheFocusedOk_data();
    void enterPressesTheFocusedOk();
    void closingTheNameDialogCountsAsOk_data();
    void closingTheNameDialogCountsAsOk();

    void winningsShowTheRecordAsPlainText();
    void paytableShowsTheReelPictures();
    void everyPaytableLinePaysWhatTheReelsPay();
    void highestStakeIsTheGames();
    void oneWindowAtATimeAndReloadAfterOk();
    void linksAskTheDesktop_data();
    void linksAskTheDesktop();
    void linksActOnce_data();
    void linksActOnce();
    void linksLookAsTheLabelsTheyReplace();
    void tabReadsTheWindowInOrderShowingTheFocus();
    void okShowsTheKeyboardFocus_data();
    void okShowsTheKeyboardFocus();
    void winningsOpenedFromTheKeyboardShowItsRing_data();
    void winningsOpenedFromTheKeyboardShowItsRing();
    void handPointerOnlyOverLinks();
    void quittingClosesTheWinningsWindow();
    void windowsFillWithTheirBlue();
};

void InformationWindowsTest::cleanup()
{
    // QtTest calls this after every test function and after every data row.
    for (WinningsWindow* form : openWinningsWindows())
        form->close();
    // Flushing deferred deletes here destroys windows whose deletion was queued, before the next
    // test looks for open ones.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void InformationWindowsTest::nameDialogLayout()
{
    // The argument is the score shown, which comes out as " 250 €" with a leading space.
    NameDialog dialog(250);
    QVERIFY(showActive(dialog));

    QCOMPARE(dialog.windowTitle(), QStringLiteral("Meilleur Score"));
    QCOMPARE(dialog.size(), QSize(350, 165));
    QCOMPARE(dialog.findChild<QLabel*>("bestScoreLabel")->text(), QStringLiteral(" 250 €"));
    // A line of its own for a screen reader, read with the congratulation before the name box.
    QCOMPARE(dialog.findChild<QLabel*>("bestScoreLabel")->accessibleName(), QStringLiteral("Meilleur score : 250 €"));
    QCOMPARE(QApplication::focusWidget(), dialog.findChild<QWidget*>("nameBox"));
    auto* ok = dialog.findChild<QPushButton*>("okButton");
    QCOMPARE(ok->text(), QStringLiteral("&OK"));
    // With neither default nor autoDefault set, Enter in the name box cannot press OK. The key
    // press below checks exactly that.
    QVERIFY(!ok->isDefault() && !ok->autoDefault());
    // What a screen reader says with the box, since Enter there confirms nothing.
    QCOMPARE(dialog.findChild<QWidget*>("nameBox")->accessibleDescription(),
             QStringLiteral("Pour valider : Tab, puis Entrée sur le bouton OK"));

    // Enter in the name box does not press "OK".
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(dialog.isVisible());
}

void InformationWindowsTest::nameFromTheBox_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");

    QTest::newRow("typed, OK") << "Alice" << "Alice";
    // Only an empty box becomes "Anonyme". The next row shows that spaces are kept as typed, not
    // trimmed.
    QTest::newRow("empty, OK") << "" << "Anonyme";
    QTest::newRow("spaces are kept") << "   " << "   ";
}

void InformationWindowsTest::nameFromTheBox()
{
    QFETCH(QString, typed);
    QFETCH(QString, name);

    NameDialog dialog(150);
    dialog.show();
    QTest::keyClicks(dialog.findChild<QLineEdit*>("nameBox"), typed);
    QTest::mouseClick(dialog.findChild<QPushButton*>("okButton"), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.bestName(), name);
}

void InformationWindowsTest::nameBoxHoldsThirtyCharacters_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("name");

    // Each expected name counts letters the reader sees, not UTF-16 units. Thirty accented letters
    // take 60 units, and thirty of the thumb take 120.
    const QString accented = QStringLiteral("e\u0301"); // e and a combining acute: one letter
    const QString thumb = QStringLiteral("\U0001F44D\U0001F3FD"); // an emoji with its skin tone
    const QString face = QStringLiteral("\U0001F600");
    const QString a29(29, QLatin1Char('a'));
    // 40 typed, 30 kept: the characters past the limit are dropped.
    QTest::newRow("letters typed") << "" << 0 << QStringList(40, "a") << "" << QString(30, QLatin1Char('a'));
    QTest::newRow("letters pasted") << "" << 0 << QStringList() << QString(40, QLatin1Char('b'))
                                    << QString(30, QLatin1Char('b'));
    QTest::newRow("accented letters typed") << "" << 0 << QStringList(31, accented) << ""
                                            << accented.repeated(30);
    QTest::newRow("emoji typed") << "" << 0 << QStringList(31, thumb) << "" << thumb.repeated(30);
    // 29 letters leave room for one face. The second face of the paste is dropped whole, never
    // half of its surrogate pair.
    QTest::newRow("paste that would split an emoji") << a29 << 29 << QStringList() << face + face
                                                     << a29 + face;
    // With the cursor after the 30th letter, the combining accent joins the "e" into one letter
    // and is kept, while the "x" would be a 31st letter and is dropped.
    QTest::newRow("accent pasted onto the last letter") << a29 + "e" << 30 << QStringList()
                                                        << QStringLiteral("\u0301x") << a29 + accented;
    // 28 letters and a paste at position 10: two more fit, so "bc" goes in and the 18 letters
    // after the cursor stay, 10 + 2 + 18 = 30.
    QTest::newRow("paste in the middle keeps what follows")
        << QString(28, QLatin1Char('a')) << 10 << QStringList() << QStringLiteral("bcd")
        << QString(10, QLatin1Char('a')) + "bc" + QString(18, QLatin1Char('a'));
}

void InformationWindowsTest::nameBoxHoldsThirtyCharacters()
{
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(QStringList, typed);
    QFETCH(QString, pasted);
    QFETCH(QString, name);

    NameDialog dialog(150);
    dialog.show();
    auto* box = dialog.findChild<QLineEdit*>("nameBox");
    box->insert(before);
    // before is placed first so the pasted or committed text lands at the chosen cursor position,
    // not at the end.
    box->setCursorPosition(cursor);
    // Each typed character comes whole, as a keyboard or an input method hands it over.
    for (const QString& character : typed) {
        // A commit event inserts the whole cluster at once, where keyClicks would send it one code
        // unit at a time.
        QInputMethodEvent commit;
        commit.setCommitString(character);
        QApplication::sendEvent(box, &commit);
    }
    if (!pasted.isEmpty()) {
        // The application clipboard is shared, and paste() inserts its text at the cursor.
        QApplication::clipboard()->setText(pasted);
        box->paste();
    }
    QCOMPARE(box->text(), name);
    QCOMPARE(dialog.bestName(), name);
}

void InformationWindowsTest::escapeLeavesTheDialogOpen()
{
    NameDialog dialog(150);
    dialog.show();
    // Escape does not reject the dialog, so the player cannot leave the name out this way.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
}

void InformationWindowsTest::enterPressesTheFocusedOk_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter of the keypad") << int(Qt::Key_Enter);
}

void InformationWindowsTest::enterPressesTheFocusedOk()
{
    QFETCH(int, key);
    // The column holds an int, so it is turned back into a Qt::Key for the key clicks.
    const auto enter = Qt::Key(key);

    WindowRig rig;
    rig.open().machine().showWinnings();
    WinningsWindow* form = openWinningsWindows().front();
    QVERIFY(showActive(*form));
    // The winnings window opens with OK focused, and Enter on it closes the window.
    QCOMPARE(QApplication::focusWidget(), form->findChild<QWidget*>("okButton"));
    QTest::keyClick(QApplication::focusWidget(), enter);
    QVERIFY(openWinningsWindows().isEmpty());

    // In the name dialog, Enter in the name box and Escape leave it open; Enter on "OK" presses it.
    NameDialog dialog(150);
    QVERIFY(showActive(dialog));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Alice"));
    QTest::keyClick(QApplication::focusWidget(), enter);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
    // Tab moves the focus from the name box to OK, the next stop.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), dialog.findChild<QWidget*>("okButton"));
    QTest::keyClick(QApplication::focusWidget(), enter);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.bestName(), QStringLiteral("Alice"));
}

void InformationWindowsTest::closingTheNameDialogCountsAsOk_data()
{
    QTest::addColumn<QString>("holder");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");

    QTest::newRow("typed") << "Bob" << "Alice" << "Alice";
    QTest::newRow("spaces") << "" << "  " << "  ";
    QTest::newRow("empty, with a holder before") << "Bob" << "" << "Anonyme";
    QTest::newRow("empty, first record") << "" << "" << "Anonyme";
}

void InformationWindowsTest::closingTheNameDialogCountsAsOk()
{
    QFETCH(QString, holder);
    QFETCH(QString, typed);
    QFETCH(QString, stored);

    WindowRig rig;
    // A record of 150 held by the row's holder, below the bank of 200 set next, so leaving the
    // machine beats the record and asks for a name.
    rig.store.values["Settings/HautScore"] = "150";
    rig.store.values["Settings/NomScore"] = holder.toStdString();
    SlotMachine& machine = rig.open().machine();
    rig.window->show();
    MachineProbe::setBank(machine, 200);

    // The player types in the name dialog and closes it from the desktop (its title bar's close
    // box: a close event on its window); the message box that follows is closed too.
    int dialogs = 0;
    // Modal windows run their own event loops, so a timer polling every 10 ms finds whichever is
    // active and plays the player's part on it.
    QTimer player;
    connect(&player, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<NameDialog*>(modal); dialog && dialog->isVisible()) {
            ++dialogs;
            QTest::keyClicks(dialog->findChild<QLineEdit*>("nameBox"), typed);
            QCloseEvent close;
            // The close event goes to the dialog's QWindow, the way a click on the title bar's
            // close box arrives.
            QApplication::sendEvent(dialog->windowHandle(), &close);
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            box->close();
        }
    });
    player.start(10);
    // The quit runs in the program's event loop, which its end leaves.
    QTimer::singleShot(0, rig.window.get(), [&machine] { machine.leave(); });
    // If the quit never ends the loop, this exits it with 1 after 10 seconds, so the test fails on
    // the comparison below instead of hanging.
    QTimer stuck;
    connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    stuck.start(10000);
    QCOMPARE(QCoreApplication::exec(), 0);

    // One dialog, one save, the new record of 200, and the typed name, or "Anonyme" when the box
    // was left empty.
    QCOMPARE(dialogs, 1);
    QCOMPARE(rig.store.saves, 1);
    QCOMPARE(rig.store.values["Settings/HautScore"], std::string("200"));
    QCOMPARE(QString::fromStdString(rig.store.values["Settings/NomScore"]), stored);
}

void InformationWindowsTest::winningsShowTheRecordAsPlainText()
{
    WindowRig rig;
    rig.store.values["Settings/HautScore"] = "250";
    // A name containing markup. The label must show it as literal text, not as bold.
    rig.store.values["Settings/NomScore"] = "<b>Bob</b>";
    rig.open().machine().showWinnings();

    QCOMPARE(openWinningsWindows().size(), 1);
    WinningsWindow* form = openWinningsWindows().front();
    QCOMPARE(form->windowTitle(), QStringLiteral("Les Gains - Meilleur Score - A propos"));
    QCOMPARE(form->size(), QSize(494, 401));
    QCOMPARE(form->findChild<QLabel*>("bestScoreLabel")->text(), QStringLiteral(" 250 €"));
    auto* holder = form->findChild<QLabel*>("holderLabel");
    QCOMPARE(holder->text(), QStringLiteral("<b>Bob</b>"));
    QCOMPARE(holder->textFormat(), Qt::PlainText);
    // The first thing logged on opening is the coin sound entry.
    QCOMPARE(QString::fromStdString(rig.log.front()), QStringLiteral("play coin.wav wait"));
}

void InformationWindowsTest::paytableShowsTheReelPictures()
{
    WindowRig rig;
    rig.open().machine().showWinnings();
    WinningsWindow* form = openWinningsWindows().front();

    const auto shows = [&](const QString& cell, Symbol symbol) {
        auto* image = form->findChild<QLabel*>(cell);
        // Equal cache keys mean the label holds the main window's own picture, not just one that
        // looks alike.
        return image && image->pixmap().cacheKey() == rig.window->symbolPictures()[symbol].cacheKey();
    };
    QVERIFY(shows("oneCherry", Cherry));
    QVERIFY(shows("twoCherries(0)", Cherry) && shows("twoCherries(1)", Cherry));
    // Two cherries use exactly two cells: (0) and (1).
    QVERIFY(!form->findChild<QLabel*>("twoCherries(2)"));
    const std::pair<const char*, Symbol> rows[] = {
        {"threeCherries", Cherry}, {"threeLemons", Lemon}, {"threeOranges", Orange}, {"threePlums", Plum},
        {"threeBells", Bell},      {"threeStars", Star},   {"threeBars", Bar}};
    for (const auto& [row, symbol] : rows) {
        for (int i = 0; i < 3; ++i)
            QVERIFY2(shows(QStringLiteral("%1(%2)").arg(QLatin1String(row)).arg(i), symbol), row);
    }
    QVERIFY(shows("wildBar", Bar));
    QCOMPARE(form->findChild<QLabel*>("threeBarsGain")->text(), QStringLiteral("100 Euros"));
}

void InformationWindowsTest::everyPaytableLinePaysWhatTheReelsPay()
{
    WindowRig rig;
    rig.open().machine().showWinnings();
    WinningsWindow* form = openWinningsWindows().front();
    const auto symbolIn = [&](const QLabel* cell) {
        for (int s = 0; s < kSymbolCount; ++s) {
            if (cell->pixmap().cacheKey() == rig.window->symbolPictures()[Symbol(s)].cacheKey())
                return Symbol(s);
        }
        // Symbol(-1) stands for a cell whose picture matches none of the symbols.
        return Symbol(-1);
    };

    // Each line: its pictures "<line>" or "<line>(0)", "<line>(1)"... on the first reels, from
    // left to right, the other reels on a symbol that matches nothing; its amount "<line>Gain".
    for (const char* line : {"oneCherry", "twoCherries", "threeCherries", "threeLemons", "threeOranges",
                             "threePlums", "threeBells", "threeStars", "threeBars"}) {
        // The pattern matches "threeLemons" and "threeLemons(2)", but not "threeLemonsGain".
        QList<QLabel*> cells = form->findChildren<QLabel*>(
            QRegularExpression(QStringLiteral("^%1(\\(\\d\\))?$").arg(QLatin1String(line))));
        // findChildren does not return the cells by position, so they are sorted by x to follow
        // the reels from left to right.
        std::sort(cells.begin(), cells.end(), [](QLabel* a, QLabel* b) { return a->x() < b->x(); });
        QVERIFY(!cells.isEmpty() && cells.size() <= 3);
        const Symbol shown = symbolIn(cells.front());
        Symbol reels[3];
        // The filler symbol is Lemon, or Orange on the lemons line. For oneCherry the reels become
        // Cherry, Lemon, Lemon.
        std::fill(std::begin(reels), std::end(reels), shown == Lemon ? Orange : Lemon);
        for (qsizetype reel = 0; reel < cells.size(); ++reel) {
            QCOMPARE(symbolIn(cells[reel]), shown);
            reels[reel] = shown;
        }
        auto* amount = form->findChild<QLabel*>(QStringLiteral("%1Gain").arg(QLatin1String(line)));
        QVERIFY(amount);
        // The amount label sits 8 pixels below the top of its line's first picture.
        QCOMPARE(amount->y(), cells.front()->y() + 8); // beside its pictures
        QCOMPARE(amount->text(),
                 QStringLiteral("%1 Euros").arg(evaluateReels(reels[0], reels[1], reels[2], 1).gain));
    }
}

// The highest stake is the game's own: the stake bar goes up to it and the paytable's note names
// it, as the paytable's lines show the game's own gains (everyPaytableLinePaysWhatTheReelsPay).
void InformationWindowsTest::highestStakeIsTheGames()
{
    WindowRig rig;
    rig.open().machine().showWinnings();
    // rig.child looks up a control of the main window by its object name.
    QCOMPARE(rig.child<QScrollBar>("stakeBar")->maximum(), kHighestStake);
    QCOMPARE(openWinningsWindows().front()->findChild<QLabel*>("highestStakeNote")->text(),
             QStringLiteral("La mise maxi est de %1 Euros").arg(kHighestStake));
}

void InformationWindowsTest::oneWindowAtATimeAndReloadAfterOk()
{
    WindowRig rig;
    SlotMachine& machine = rig.open().machine();
    machine.showWinnings();
    WinningsWindow* first = openWinningsWindows().front();
    first->findChild<QLabel*>("holderLabel")->setText("marked");

    // A second request opens no new window and does not reload the open one. The coin sound is
    // still logged again.
    machine.showWinnings();
    QCOMPARE(openWinningsWindows(), QList<WinningsWindow*>{first});
    QCOMPARE(first->findChild<QLabel*>("holderLabel")->text(), QStringLiteral("marked")); // not loaded again
    QCOMPARE(rig.log, (ActLog{"play coin.wav wait", "play coin.wav wait"}));

    QPointer<WinningsWindow> unloaded = first;
    QTest::mouseClick(first->findChild<QPushButton*>("okButton"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // After OK and the deferred deletes, the window is gone and the QPointer has become null.
    QVERIFY(!unloaded);

    machine.showWinnings();
    QCOMPARE(openWinningsWindows().size(), 1);
    // The store holds no name here, so a freshly loaded window shows an empty holder.
    QCOMPARE(openWinningsWindows().front()->findChild<QLabel*>("holderLabel")->text(), QString());
}

void InformationWindowsTest::linksAskTheDesktop_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("address");

    QTest::newRow("donation") << "donationPicture" << "open https://orvane.example/Don/Don.htm";
    QTest::newRow("web site") << "siteLink" << "open https://orvane.example";
    QTest::newRow("mail") << "mailLink" << "open mailto:auteur@orvane.example";
}

void InformationWindowsTest::linksAskTheDesktop()
{
    QFETCH(QString, control);
    QFETCH(QString, address);

    WindowRig rig;
    rig.open().machine().showWinnings();
    rig.log.clear();
    QTest::mouseClick(openWinningsWindows().front()->findChild<QWidget*>(control), Qt::LeftButton);
    // Exactly one desktop request is logged per click, as "open " followed by the address.
    QCOMPARE(rig.log.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(rig.log.front()), address);
}

void InformationWindowsTest::linksActOnce_data()
{
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<int>("opened");

    QTest::newRow("click") << "click" << 1;
    QTest::newRow("double click") << "double click" << 1;
    QTest::newRow("press, released outside") << "released outside" << 0;
    QTest::newRow("press, dragged out and back, released") << "out and back" << 1;
    QTest::newRow("right click") << "right click" << 0;
    QTest::newRow("Enter") << "Enter" << 1;
    QTest::newRow("keypad Enter") << "keypad Enter" << 1;
    QTest::newRow("Space") << "Space" << 1;
    QTest::newRow("Enter held down") << "Enter held" << 1;
    QTest::newRow("Space held down") << "Space held" << 1;
}

void InformationWindowsTest::linksActOnce()
{
    QFETCH(QString, gesture);
    QFETCH(int, opened);

    WindowRig rig;
    WinningsWindow* form = openActiveWinningsWindow(rig);
    QVERIFY(form);
    for (const char* name : {"donationPicture", "siteLink", "mailLink"}) {
        auto* link = form->findChild<QWidget*>(name);
        // A point 5 pixels right of the link, at half its height.
        const QPoint outside(link->width() + 5, link->height() / 2);
        // Tab focus, so the key gestures reach the link the way the keyboard would.
        link->setFocus(Qt::TabFocusReason);
        QVERIFY(link->hasFocus());
        // Cleared for each link, so every link is held to the row's expected count on its own.
        rig.log.clear();
        if (gesture == "click") {
            QTest::mouseClick(link, Qt::LeftButton);
        } else if (gesture == "double click") {
            // What the desktop sends for a double click.
            QTest::mouseClick(link, Qt::LeftButton);
            QTest::mousePress(link, Qt::LeftButton);
            QTest::mouseDClick(link, Qt::LeftButton);
            QTest::mouseRelease(link, Qt::LeftButton);
        } else if (gesture == "released outside") {
            QTest::mousePress(link, Qt::LeftButton);
            QTest::mouseMove(link, outside);
            // Releasing outside the link cancels the press: nothing is opened.
            QTest::mouseRelease(link, Qt::LeftButton, {}, outside);
        } else if (gesture == "out and back") {
            QTest::mousePress(link, Qt::LeftButton);
            QTest::mouseMove(link, outside);
            // Coming back inside before the release makes the press count again.
            QTest::mouseMove(link, link->rect().center());
            QTest::mouseRelease(link, Qt::LeftButton);
        } else if (gesture == "right click") {
            QTest::mouseClick(link, Qt::RightButton);
        } else if (gesture == "Enter") {
            QTest::keyClick(link, Qt::Key_Return);
        } else if (gesture == "keypad Enter") {
            QTest::keyClick(link, Qt::Key_Enter, Qt::KeypadModifier);
        } else if (gesture == "Space") {
            QTest::keyClick(link, Qt::Key_Space);
        } else {
            // A key held down repeats its press before it is released once.
            const Qt::Key key = gesture == "Enter held" ? Qt::Key_Return : Qt::Key_Space;
            QTest::sendKeyEvent(QTest::Press, link, key, QString(), Qt::NoModifier);
            for (int repeat = 0; repeat < 3; ++repeat) {
                // The last argument marks the press as an autorepeat. Repeats must not open the
                // link again.
                QKeyEvent again(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
                QApplication::sendEvent(link, &again);
            }
            QTest::sendKeyEvent(QTest::Release, link, key, QString(), Qt::NoModifier);
        }
        QCOMPARE(int(rig.log.size()), opened);
        // Activating a link leaves the winnings window open.
        QVERIFY2(form->isVisible(), name);
    }
}

void InformationWindowsTest::linksLookAsTheLabelsTheyReplace()
{
    WindowRig rig;
    rig.open().machine().showWinnings();
    WinningsWindow* form = openWinningsWindows().front();

    QWidget holder;
    // The look is compared against plain labels built on a separate holder widget, with the same
    // geometry, text, font, colour and alignment.
    design::setBackground(&holder, design::colour::kLightCyan);
    auto* site = form->findChild<QAbstractButton*>("siteLink");
    QVERIFY(site);
    QLabel* siteLabel = design::addLabel(&holder, "site", site->geometry(), site->text(),
                                         {site->font(), design::colour::kFrameBlue, Qt::AlignHCenter});
    auto* donation = form->findChild<QWidget*>("donationPicture");
    auto* donationLabel = new QLabel(&holder);
    donationLabel->setGeometry(donation->geometry());
    donationLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    donationLabel->setPixmap(design::loadPicture(QStringLiteral(":/pictures/donate.png")));
    design::setBackground(donationLabel, design::colour::kWindowBlue);
    // Grabs must match pixel for pixel, so a link may not add a border, a fill or a shift.
    QCOMPARE(shown(site), shown(siteLabel));
    QCOMPARE(shown(donation), shown(donationLabel));
}

void InformationWindowsTest::tabReadsTheWindowInOrderShowingTheFocus()
{
    WindowRig rig;
    rig.store.values["Settings/HautScore"] = "250";
    rig.store.values["Settings/NomScore"] = "Bob";
    WinningsWindow* form = openActiveWinningsWindow(rig);
    QVERIFY(form);
    QWidget* ok = form->findChild<QWidget*>("okButton");
    QCOMPARE(QApplication::focusWidget(), ok);

    // Every control as it looks without the focus, OK included, which has it at first.
    std::map<QWidget*, QImage> unfocused;
    // Focus is cleared first, so every control, OK included, is grabbed in its unfocused look.
    ok->clearFocus();
    for (QWidget* control : form->findChildren<QWidget*>())
        unfocused[control] = around(control);
    // OtherFocusReason gives the focus back to OK before the first Tab.
    ok->setFocus(Qt::OtherFocusReason);

    // Each stop shows a ring, whatever the border or colour of its own.
    QStringList said;
    do {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        said << spokenAs(focused);
        QVERIFY2(ringed(around(focused), unfocused[focused], focused), qPrintable(said.back()));
    } while (QApplication::focusWidget() != ok && said.size() < 50);
    QCOMPARE(said, QStringList({
        "Cerise 2 Euros", "Cerise Cerise 4 Euros", "Cerise Cerise Cerise 6 Euros",
        "Citron Citron Citron 8 Euros", "Orange Orange Orange 10 Euros", "Prune Prune Prune 20 Euros",
        "Cloche Cloche Cloche 30 Euros", "Étoile Étoile Étoile 50 Euros", "BAR BAR BAR 100 Euros",
        "La mise maxi est de 50 Euros",
        "BAR Remplace n'importe quelle image dans les deux dernières colonnes.",
        " * Les gains sont multipliés par la mise",
        "Meilleur Score 250 €", "Réalisé par Bob",
        "Orvane Version 1.1.0", "L'équipe Orvane - Décembre 2026",
        "Url : https://orvane.example button", "E-Mail : auteur@orvane.example button",
        "Faire un don avec PayPal - Un solution gratuite, rapide et sécurisée. button",
        "OK button"}));
    QCOMPARE(rig.log, ActLog{}); // reading opens nothing

    // Assistive tools open a link through its press action.
    QAccessibleInterface* mail = QAccessible::queryAccessibleInterface(form->findChild<QWidget*>("mailLink"));
    QVERIFY(mail->actionInterface());
    QVERIFY(mail->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    mail->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    TRY_COMPARE(rig.log, ActLog{"open mailto:auteur@orvane.example"});
}

void InformationWindowsTest::okShowsTheKeyboardFocus_data()
{
    QTest::addColumn<bool>("inNameDialog");
    QTest::newRow("winnings window") << false;
    QTest::newRow("name dialog") << true;
}

void InformationWindowsTest::okShowsTheKeyboardFocus()
{
    QFETCH(bool, inNameDialog);
    WindowRig rig;
    // The dialog is built in both rows but shown only in the name dialog row. In the other row,
    // window is set to the winnings window.
    NameDialog dialog(250);
    QWidget* window = &dialog;
    if (inNameDialog)
        QVERIFY(showActive(dialog));
    else
        QVERIFY(window = openActiveWinningsWindow(rig));
    QWidget* ok = window->findChild<QWidget*>("okButton");

    // From the stop before it, Tab brings the focus to "OK": a ring goes round it, clear against
    // the window, at least two pixels wide.
    if (ok->hasFocus()) // as the winnings window opens
        QTest::keyClick(ok, Qt::Key_Backtab);
    QVERIFY(!ok->hasFocus());
    const QImage unfocused = around(ok);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(ok->hasFocus());
    QVERIFY2(ringed(around(ok), unfocused, ok), "no clear ring with the keyboard's focus");

    // Away from it the ring goes; the focus given by a click shows none.
    QTest::keyClick(ok, Qt::Key_Tab);
    // With all set, even the pixels inside OK must match its unfocused look once the focus has
    // left it.
    QCOMPARE(clearlyChanged(around(ok), unfocused, ok, true), 0);
    // Mouse focus must leave the outside unchanged: no ring.
    ok->setFocus(Qt::MouseFocusReason);
    QCOMPARE(clearlyChanged(around(ok), unfocused, ok), 0);
}

void InformationWindowsTest::winningsOpenedFromTheKeyboardShowItsRing_data()
{
    QTest::addColumn<bool>("byKeyboard");
    QTest::newRow("Tab to the cherries, then Space") << true;
    QTest::newRow("a click on the cherries") << false;
}

void InformationWindowsTest::winningsOpenedFromTheKeyboardShowItsRing()
{
    QFETCH(bool, byKeyboard);
    WindowRig rig;
    QVERIFY(rig.openActive());
    // The cherries button of the main window is the control that opens the winnings window.
    QWidget* cherries = rig.child("infoButton");
    if (byKeyboard) {
        cherries->setFocus(Qt::TabFocusReason);
        QTest::keyClick(cherries, Qt::Key_Space);
    } else {
        QTest::mouseClick(cherries, Qt::LeftButton);
    }
    QCOMPARE(openWinningsWindows().size(), 1);
    WinningsWindow* form = openWinningsWindows().front();
    setActiveWindow(form);
    QVERIFY(QTest::qWaitForWindowActive(form));

    // "OK" has the focus as the window opens, with the ring the way the window was opened by.
    QWidget* ok = form->findChild<QWidget*>("okButton");
    TRY_VERIFY(ok->hasFocus());
    const QImage opened = around(ok);
    // The grab taken with focus is compared against OK without focus. A keyboard opening must show
    // a ring, while a click must leave the outside unchanged.
    ok->clearFocus();
    if (byKeyboard)
        QVERIFY2(ringed(opened, around(ok), ok), "no ring on OK in a window opened from the keyboard");
    else
        QCOMPARE(clearlyChanged(opened, around(ok), ok), 0);
}

void InformationWindowsTest::handPointerOnlyOverLinks()
{
    WindowRig rig;
    rig.open().machine().showWinnings();
    WinningsWindow* form = openWinningsWindows().front();

    QStringList withHand;
    for (QWidget* child : form->findChildren<QWidget*>()) {
        // WA_SetCursor is set only on widgets whose cursor was set, so this collects exactly
        // those.
        if (child->testAttribute(Qt::WA_SetCursor)) {
            QCOMPARE(child->cursor().shape(), Qt::BitmapCursor);
            // The hand is a bitmap cursor whose hot spot is at (12, 1).
            QCOMPARE(child->cursor().hotSpot(), QPoint(12, 1));
            withHand << child->objectName();
        }
    }
    withHand.sort();
    QCOMPARE(withHand, QStringList({"donationPicture", "mailLink", "siteLink"}));
    // The window itself keeps the default pointer.
    QVERIFY(!form->testAttribute(Qt::WA_SetCursor));
}

void InformationWindowsTest::quittingClosesTheWinningsWindow()
{
    WindowRig rig;
    // The record of 1000 is put in the store before the window opens.
    rig.store.values["Settings/HautScore"] = "1000";
    SlotMachine& machine = rig.open().machine();
    rig.window->show();
    machine.showWinnings();
    QCOMPARE(openWinningsWindows().size(), 1);

    // The quit's message box is closed as soon as it shows.
    QTimer closer;
    // The quit's message box runs its own loop, so a 10 ms timer closes any active modal widget
    // while leave() is waiting on it.
    connect(&closer, &QTimer::timeout, [] {
        if (QWidget* box = QApplication::activeModalWidget())
            box->close();
    });
    closer.start(10);
    machine.leave();
    // Once leave() returns, the winnings window is closed and the main window is hidden.
    QVERIFY(openWinningsWindows().isEmpty());
    QVERIFY(!rig.window->isVisible());
}

// Every window is filled with the game's blue, at its first opening and at the next, and the
// buttons set on it are drawn on that blue (the style shades their outline from it).
void InformationWindowsTest::windowsFillWithTheirBlue()
{
    WindowRig rig;
    MainWindow& main = rig.open();
    // Two rounds, so windows opened a second time are checked as well as new ones.
    for (int opening = 1; opening <= 2; ++opening) {
        main.machine().showWinnings();
        NameDialog dialog(250);
        // The name dialog is never shown here. grab() still renders it, so its fill can be read.
        for (QWidget* window : std::initializer_list<QWidget*>{&main, openWinningsWindows().front(), &dialog}) {
            const QString which = QStringLiteral("%1, opening %2").arg(window->objectName()).arg(opening);
            // The pixel at (2, 2), just inside the corner, must be the game's window blue.
            QVERIFY2(shown(window).pixel(2, 2) == design::colour::kWindowBlue.rgb(), qPrintable(which));
            // Only buttons that are direct children of each window are checked, and each must have
            // the window blue as its palette's window colour.
            for (const QPushButton* button : window->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly))
                QVERIFY2(button->palette().color(QPalette::Window) == design::colour::kWindowBlue,
                         qPrintable(which + QStringLiteral(": ") + button->objectName()));
        }
        // Closing and deleting the winnings window here makes the second round open a fresh one.
        cleanup();
    }
}

// A full application is created, since the tests show widgets and grab their pixels.
QTEST_MAIN(InformationWindowsTest)
#include "test_information_windows.moc"
