#include "MainWindow.h"

#include "Design.h"
#include "KeyboardFocusRing.h"
#include "LeverButton.h"
#include "MoneyText.h"
#include "NameDialog.h"
#include "Version.h"
#include "WinningsWindow.h"
#include "game/Paytable.h"
#include "services/BestScoreRecord.h"
#include "services/NumberForms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

using design::twipsRect;
using namespace design::colour;

namespace {

// Every description set is an event for the screen reader (Qt 6.8 and later tell it of each,
// even of the same text): only real changes are made.
void setDescriptionIfChanged(QWidget* widget, const QString& description)
{
    if (widget->accessibleDescription() != description)
        widget->setAccessibleDescription(description);
}

} // namespace

MainWindow::MainWindow(Services& services, QWidget* parent)
    : QWidget(parent), services_(services), player_(services.clips),
      machine_(*this, player_, services.random, services.store, services.record, services.loadWave)
{
    design::makeFixedWindow(this, tr("Orvane v%1").arg(QLatin1String(orvane::kVersion)), 7365, 4155);
    design::setWindowBackground(this, kWindowBlue);
    setFont(design::comicSans(9.75));
    buildControls();
    wireHandlers();
    machine_.start();
}

MainWindow::~MainWindow()
{
    // The focus moves on as the children go, once this class's own part is gone.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    delete winningsWindow_;
}

void MainWindow::buildControls()
{
    using design::addLabel;
    using design::comicSans;
    using design::LabelLook;

    reelFrame_ = new CaptionFrame(this, "reelFrame", twipsRect(120, 120, 7095, 2895),
                                  tr("Banque 100 €"), kFrameBlue, kYellow,
                                  comicSans(14.25, false, true));

    const LabelLook bestScoreLook{comicSans(9.75, true, true), kYellow, Qt::AlignLeft, kFrameBlue, design::Border::Sunken};
    bestScoreLabel_ = addLabel(this, "bestScoreLabel", twipsRect(120, 3240, 3855, 375), QStringLiteral("0000"),
                               bestScoreLook);
    holderLabel_ = addLabel(this, "holderLabel", twipsRect(120, 3600, 3855, 375), tr("Nom"),
                            bestScoreLook);

    infoButton_ = design::addPictureButton(this, "infoButton", twipsRect(4080, 3120, 1455, 975),
                                           design::loadPicture(QStringLiteral(":/pictures/cherries.png")),
                                           tr("Gains - Meilleur Score - A propos"));
    quitButton_ = design::addPictureButton(this, "quitButton", twipsRect(5640, 3120, 1575, 975),
                                           design::loadPicture(QStringLiteral(":/pictures/exit.png")),
                                           tr("Quitter"));

    for (int reel = 0; reel < 3; ++reel) {
        auto* picture = new QLabel(reelFrame_);
        picture->setObjectName(QStringLiteral("reel(%1)").arg(reel));
        picture->setGeometry(twipsRect(120 + 1800 * reel, 480, 1695, 1695));
        picture->setFrameStyle(QFrame::WinPanel | QFrame::Sunken); // two pixels deep
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        picture->setFocusPolicy(Qt::StrongFocus);
        picture->setAccessibleName(tr("Rouleau %1").arg(reel + 1));
        design::setBackground(picture, kLightCyan);
        reels_[reel] = picture;
    }

    lever_ = design::dressPictureButton(new LeverButton(reelFrame_), "lever",
                                        twipsRect(5520, 240, 1455, 2535),
                                        design::loadPicture(QStringLiteral(":/pictures/lever.png")),
                                        tr("Lancer"));
    lever_->setDefault(true);

    const QFont stakeFont = comicSans(12, true, true);
    addLabel(reelFrame_, "stakeTitle", twipsRect(0, 2280, 975, 375), tr("Mise € "),
             {stakeFont, kYellow, Qt::AlignRight});
    stakeLabel_ = addLabel(reelFrame_, "stakeLabel", twipsRect(960, 2280, 735, 375), QStringLiteral("1"),
                           {comicSans(12, true), kRed, Qt::AlignHCenter, kLightCyan, design::Border::Sunken});

    stakeBar_ = new QScrollBar(Qt::Vertical, reelFrame_);
    stakeBar_->setObjectName(QStringLiteral("stakeBar"));
    stakeBar_->setGeometry(twipsRect(1800, 2280, 495, 495));
    stakeBar_->setRange(1, kHighestStake);
    stakeBar_->setValue(1);
    stakeBar_->setSingleStep(1);
    stakeBar_->setPageStep(1);
    stakeBar_->setFocusPolicy(Qt::StrongFocus);
    stakeBar_->setAccessibleName(tr("Mise"));
    // The toolkit's own menu (in English, with jumps to either end) has no place in the game.
    stakeBar_->setContextMenuPolicy(Qt::PreventContextMenu);

    addLabel(reelFrame_, "minusSign", twipsRect(2280, 2160, 375, 495), QStringLiteral("-"),
             {design::sansSerif(18, true), kYellow, Qt::AlignHCenter});
    addLabel(reelFrame_, "plusSign", twipsRect(2280, 2400, 375, 375), QStringLiteral("+"),
             {design::sansSerif(13.5, true), kYellow, Qt::AlignHCenter});
    addLabel(reelFrame_, "bankTitle", twipsRect(2640, 2280, 1335, 375), tr("Banque "),
             {stakeFont, kYellow, Qt::AlignRight});
    bankLabel_ = addLabel(reelFrame_, "bankLabel", twipsRect(3960, 2280, 1455, 375),
                          QStringLiteral("100 €"),
                          {comicSans(12, true), kRed, Qt::AlignHCenter, kLightCyan, design::Border::Sunken});

    // Of the controls that take the focus, the quit button leads; activation moves the focus on
    // to the lever.
    setTabOrder(quitButton_, reels_[0]);
    setTabOrder(reels_[0], reels_[1]);
    setTabOrder(reels_[1], reels_[2]);
    setTabOrder(reels_[2], lever_);
    setTabOrder(lever_, infoButton_);
    setTabOrder(infoButton_, stakeBar_);

    // Each stop gets a ring, yellow as the frame's texts on the frame's blue, blue as the frame on
    // the window's.
    for (QWidget* control : std::initializer_list<QWidget*>{reels_[0], reels_[1], reels_[2], lever_, stakeBar_})
        new KeyboardFocusRing(control, kYellow);
    for (QWidget* control : {infoButton_, quitButton_})
        new KeyboardFocusRing(control, kFrameBlue);

    // Where the focus waits while the reels turn: nothing to see, to click or to Tab to, and
    // nothing a screen reader says.
    spinFocus_ = new QWidget(this);
    spinFocus_->setObjectName(QStringLiteral("spinFocus"));
    spinFocus_->setGeometry(QRect());
    spinFocus_->setAttribute(Qt::WA_TransparentForMouseEvents);
    spinTimer_ = new QTimer(this);
    spinTimer_->setObjectName(QStringLiteral("spinTimer"));
    spinTimer_->setInterval(100);
    stopTimer_ = new QTimer(this);
    stopTimer_->setObjectName(QStringLiteral("stopTimer"));
    stopTimer_->setInterval(1500);
    // A coarse timer may move a tick by 5 % to share a wake-up: the reels would stop early.
    for (QTimer* timer : {spinTimer_, stopTimer_})
        timer->setTimerType(Qt::PreciseTimer);
}

void MainWindow::wireHandlers()
{
    connect(lever_, &QPushButton::clicked, this, [this] { machine_.pullLever(); });
    connect(spinTimer_, &QTimer::timeout, this, [this] { machine_.spinTick(); });
    connect(stopTimer_, &QTimer::timeout, this, [this] { machine_.stopNextReel(); });
    // While the box is dragged each step reports through sliderMoved, and valueChanged stays silent.
    connect(stakeBar_, &QScrollBar::valueChanged, this, [this] {
        if (!stakeBar_->isSliderDown())
            machine_.stakeChanged();
    });
    connect(stakeBar_, &QScrollBar::sliderMoved, this, [this] { machine_.stakeChanged(); });
    connect(quitButton_, &QPushButton::clicked, this, [this] { machine_.leave(); });
    connect(infoButton_, &QPushButton::clicked, this, [this] { machine_.showWinnings(); });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old) {
        if (old == lever_ && resultIsNew_) {
            resultIsNew_ = false;
            updateLeverDescription();
        }
    });
}

bool MainWindow::event(QEvent* event)
{
    // Activation is the player's coming back from another window of the program (or the first
    // showing), not the desktop giving the focus back from another application: the focus then
    // stays where the player left it.
    if (event->type() == QEvent::WindowDeactivate)
        leftForOwnWindow_ = QApplication::activeWindow() != nullptr;
    else if (event->type() == QEvent::WindowActivate && leftForOwnWindow_)
        focusLever();
    return QWidget::event(event);
}

void MainWindow::focusLever()
{
    // During a spin the lever is disabled and cannot take the focus: it then stays where it is.
    if (lever_->isEnabled())
        lever_->setFocus(Qt::ActiveWindowFocusReason);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Closing the window drops a spin under way and stores nothing; the program ends once no
    // window of it is left open.
    spinTimer_->stop();
    stopTimer_->stop();
    event->accept();
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    // Enter presses the button that has the focus, else the lever: the window's default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        QPushButton* button = focused ? focused : lever_;
        if (button->isEnabled())
            button->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void MainWindow::setSpinControlsEnabled(bool enabled)
{
    if (!enabled) {
        // A spin begins. A disabled control would hand the focus on along the tab order, from
        // control to control, to the first reel, which a screen reader would name; it goes once,
        // to where a screen reader says nothing until the result. The reels name no symbol until
        // each has stopped.
        if (QWidget* focused = focusWidget(); focused == lever_ || focused == quitButton_
                                              || focused == infoButton_ || focused == stakeBar_)
            spinFocus_->setFocus(Qt::OtherFocusReason);
        for (QLabel* reel : reels_)
            setDescriptionIfChanged(reel, QString());
        recordLine_.clear();
        resultIsNew_ = false;
    }
    lever_->setEnabled(enabled);
    quitButton_->setEnabled(enabled);
    infoButton_->setEnabled(enabled);
    stakeBar_->setEnabled(enabled);
    if (enabled) {
        // The spin is over: the lever's line begins with the symbols the reels stopped on, which
        // a sighted player sees with the result, and the result the frame showed while its clip
        // played; the lever takes the focus back, so that Space pulls again and a screen reader
        // says the line.
        QStringList symbols;
        for (QLabel* reel : reels_)
            symbols << reel->accessibleDescription();
        lastSpin_ = symbols.join(QStringLiteral(", ")) + QStringLiteral(". ") + lastResult_;
        resultIsNew_ = true;
        updateLeverDescription();
        lever_->setFocus(Qt::OtherFocusReason);
    }
}

void MainWindow::showReel(int reel, Symbol symbol, bool turning)
{
    reels_.at(reel)->setPixmap(symbolPictures_[symbol]);
    // A turning reel names no symbol: a screen reader would read a stream of passing pictures.
    setDescriptionIfChanged(reels_.at(reel), turning ? QString() : symbolName(symbol));
}

void MainWindow::showSpinning()
{
    reelFrame_->setCaption(tr("Ca roule ..."));
}

void MainWindow::showResult(Outcome outcome, double gain, std::optional<double> bank)
{
    const QString euros = QString::fromStdString(wholeForm(gain));
    QString shown = tr("Gagné %1 €").arg(euros);
    if (outcome == Outcome::Jackpot)
        shown = tr("Jackpot !!! Gagné %1 €").arg(euros);
    else if (outcome == Outcome::Lost)
        shown = tr("Perdu !");
    lastResult_ = shown;
    reelFrame_->setCaption(bank ? tr("%1 - Banque %2 €").arg(shown, QString::fromStdString(wholeForm(*bank))) : shown);
}

void MainWindow::setBankLabel(double bank)
{
    bankLabel_->setText(money::amount(bank));
    updateLeverDescription();
}

void MainWindow::setStakeLabel(const std::string& text)
{
    stakeLabel_->setText(QString::fromStdString(text));
    updateLeverDescription();
}

void MainWindow::updateLeverDescription()
{
    // While the reels turn the lever's line stays as it was: it is made once, with the result, as
    // the lever takes the focus back. A screen reader that reads the focus before the changes
    // queued with it would otherwise say the bank of a pull or of a win's credit after the result.
    if (!lever_->isEnabled())
        return;
    QString state = tr("Banque %1 - Mise € %2").arg(bankLabel_->text().trimmed(), stakeLabel_->text());
    if (stakeBar_->maximum() <= 0)
        state += QStringLiteral(". ") + emptyBankText();
    QStringList line{resultIsNew_ ? tr("%1 - %2").arg(lastSpin_, state) : state};
    if (!resultIsNew_ && !lastSpin_.isEmpty())
        line << tr("Dernier lancer : %1").arg(lastSpin_);
    if (!recordLine_.isEmpty())
        line << recordLine_;
    setDescriptionIfChanged(lever_, line.join(QStringLiteral(". ")));
}

QString MainWindow::emptyBankText()
{
    return tr("La banque est vide : le prochain lancer termine la partie");
}

void MainWindow::showBestScore(double score, const std::string& holder)
{
    // The amount begins with its space, or its minus sign: "Meilleur score : 250 €".
    bestScoreLabel_->setText(tr("Meilleur score :%1").arg(money::amount(score)));
    holderLabel_->setText(tr("Réalisé par : %1").arg(QString::fromStdString(holder)));
    // A player hears the record to beat with the bank, as a sighted one sees it beside the bank.
    recordLine_ = services_.record.held() ? tr("%1 - %2").arg(bestScoreLabel_->text(), holderLabel_->text())
                                          : QString();
    updateLeverDescription();
}

void MainWindow::startTimers()
{
    spinTimer_->start();
    stopTimer_->start();
}

void MainWindow::stopTimers()
{
    spinTimer_->stop();
    stopTimer_->stop();
}

int MainWindow::stakeValue() const
{
    return stakeBar_->value();
}

void MainWindow::setStakeMaximum(int maximum)
{
    stakeBar_->setMaximum(maximum);
    // The limit a screen reader says with the stake bar, where Down or End seem to do nothing.
    setDescriptionIfChanged(stakeBar_,
                            maximum > 0 ? money::highestStakeText(maximum) : emptyBankText());
    updateLeverDescription();
}

void MainWindow::showLeaving(double bank, bool newRecord)
{
    showMessage(QMessageBox::Information, newRecord ? tr("Bravo ! - Meilleur score !") : tr("Game Over"),
                tr("Bravo ! - Vous quittez avec%1.").arg(money::amountInWords(bank)));
}

void MainWindow::showBankrupt()
{
    showMessage(QMessageBox::Critical, tr("Game Over"), tr("Faillite ! La banque ne fait pas de crédit !"));
}

void MainWindow::showRecordFailure(const std::string& file)
{
    showMessage(QMessageBox::Critical, QStringLiteral("Orvane"),
                tr("Le meilleur score n'a pas pu être enregistré dans le fichier de réglages :\n%1")
                    .arg(QString::fromStdString(file)));
}

void MainWindow::showMessage(QMessageBox::Icon icon, const QString& title, const QString& text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    // The text takes no focus, so that a screen reader says it with the box's title as the box
    // opens: Orca 51 says no label that takes the focus, as the text does where the style lets the
    // keys select it (Qt 6.11).
    box.setTextInteractionFlags(Qt::NoTextInteraction);
    box.exec();
}

std::string MainWindow::askBestName(double bestScore)
{
    NameDialog dialog(bestScore);
    design::centreOver(&dialog, this);
    dialog.exec();
    return dialog.bestName().toStdString();
}

void MainWindow::showWinningsWindow()
{
    if (winningsWindow_) {
        winningsWindow_->raise();
        winningsWindow_->activateWindow();
        return;
    }
    winningsWindow_ = new WinningsWindow(services_.record, symbolPictures_, services_.links);
    design::centreOver(winningsWindow_, this);
    winningsWindow_->show();
}

void MainWindow::endProgram()
{
    // No handler may run after the end: the timers stop, every window goes, and the event loop
    // returns as soon as the handler that called this one does.
    stopTimers();
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    QCoreApplication::exit(0);
}
