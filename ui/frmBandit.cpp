#include "frmBandit.h"

#include "Design.h"
#include "Form1.h"
#include "Form2.h"
#include "LeverButton.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

using design::Text;
using design::TwipsRect;
using namespace design::colour;

namespace {

const char* const kSymbolFiles[kSymbolCount] = {
    ":/pictures/lemon.jpg", ":/pictures/cherry.jpg", ":/pictures/orange.jpg", ":/pictures/plum.jpg",
    ":/pictures/bell.jpg",  ":/pictures/star.jpg",   ":/pictures/bar.jpg",
};

// Every change of a description is an event for the screen reader: only real changes are made.
void setDescriptionIfChanged(QWidget* widget, const QString& description)
{
    if (widget->accessibleDescription() != description)
        widget->setAccessibleDescription(description);
}

} // namespace

frmBandit::frmBandit(Services& services, QWidget* parent)
    : QWidget(parent), services_(services), player_(services.clips),
      machine_(*this, player_, services.random, services.store, services.record, services.loadWave)
{
    design::MakeFixedWindow(this, QStringLiteral("Orvane v1.1.0"), 7365, 4155);
    design::SetBackground(this, kWindowBlue);
    setFont(design::ComicSans(9.75));
    BuildControls();
    WireHandlers();
    machine_.Form_Load();
    updateLeverDescription();
}

frmBandit::~frmBandit()
{
    delete form1_;
}

void frmBandit::BuildControls()
{
    using design::AddLabel;
    using design::ComicSans;
    using design::LabelLook;

    fraBandit = new CaptionFrame(this, "fraBandit", TwipsRect(120, 120, 7095, 2895),
                                 QStringLiteral("Banque 100 €"), kFrameBlue, kYellow,
                                 ComicSans(14.25, false, true));

    const LabelLook bestScoreLook{ComicSans(9.75, true, true), kYellow, Qt::AlignLeft, kFrameBlue, design::Border::Sunken};
    LblScore = AddLabel(this, "LblScore", TwipsRect(120, 3240, 3855, 375), QStringLiteral("0000"),
                        bestScoreLook);
    LblNom = AddLabel(this, "LblNom", TwipsRect(120, 3600, 3855, 375), QStringLiteral("Nom"),
                      bestScoreLook);

    // The pictures of the seven symbols. They are never shown themselves: reels and the winnings
    // window take over their pictures.
    for (int s = 0; s < kSymbolCount; ++s) {
        auto* image = new QLabel(this);
        image->setObjectName(QStringLiteral("imgChoice(%1)").arg(s));
        image->setGeometry(TwipsRect(360 * s, 3120, s == Bell ? 320 : 300, s == Bell ? 320 : 300));
        image->setScaledContents(true);
        image->setPixmap(design::Picture(QLatin1String(kSymbolFiles[s])));
        image->hide();
        imgChoice[s] = image;
    }

    Command1 = design::AddPictureButton(this, "Command1", TwipsRect(4080, 3120, 1455, 975),
                                        design::Picture(QStringLiteral(":/pictures/cherries.png")),
                                        QStringLiteral("Gains - Meilleur Score - A propos"));
    cmdExit = design::AddPictureButton(this, "cmdExit", TwipsRect(5640, 3120, 1575, 975),
                                       design::Picture(QStringLiteral(":/pictures/exit.png")),
                                       QStringLiteral("Quitter"));

    for (int reel = 0; reel < 3; ++reel) {
        auto* picture = new QLabel(fraBandit);
        picture->setObjectName(QStringLiteral("picBandit(%1)").arg(reel));
        picture->setGeometry(TwipsRect(120 + 1800 * reel, 480, 1695, 1695));
        picture->setFrameStyle(QFrame::WinPanel | QFrame::Sunken); // two pixels deep
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        picture->setFocusPolicy(Qt::StrongFocus);
        picture->setAccessibleName(QStringLiteral("Rouleau %1").arg(reel + 1));
        design::SetBackground(picture, kLightCyan);
        picBandit[reel] = picture;
    }

    cmdSpin = design::DressPictureButton(new LeverButton(fraBandit), "cmdSpin",
                                         TwipsRect(5520, 240, 1455, 2535),
                                         design::Picture(QStringLiteral(":/pictures/lever.jpg")),
                                         QStringLiteral("Lancer"));
    cmdSpin->setDefault(true);

    const QFont stakeFont = ComicSans(12, true, true);
    AddLabel(fraBandit, "Label1", TwipsRect(0, 2280, 975, 375), QStringLiteral("Mise € "),
             {stakeFont, kYellow, Qt::AlignRight});
    LblMise = AddLabel(fraBandit, "LblMise", TwipsRect(960, 2280, 735, 375), QStringLiteral("1"),
                       {ComicSans(12, true), kRed, Qt::AlignHCenter, kLightCyan, design::Border::Sunken});

    VScroll1 = new QScrollBar(Qt::Vertical, fraBandit);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    VScroll1->setGeometry(TwipsRect(1800, 2280, 495, 495));
    VScroll1->setRange(1, 50);
    VScroll1->setValue(1);
    VScroll1->setSingleStep(1);
    VScroll1->setPageStep(1);
    VScroll1->setFocusPolicy(Qt::StrongFocus);
    VScroll1->setAccessibleName(QStringLiteral("Mise"));
    // The toolkit's own menu (in English, with jumps to either end) has no place in the game.
    VScroll1->setContextMenuPolicy(Qt::PreventContextMenu);

    AddLabel(fraBandit, "Label2", TwipsRect(2280, 2160, 375, 495), QStringLiteral("-"),
             {design::SansSerif(18, true), kYellow, Qt::AlignHCenter});
    AddLabel(fraBandit, "Label3", TwipsRect(2280, 2400, 375, 375), QStringLiteral("+"),
             {design::SansSerif(13.5, true), kYellow, Qt::AlignHCenter});
    AddLabel(fraBandit, "Label4", TwipsRect(2640, 2280, 1335, 375), QStringLiteral("Banque "),
             {stakeFont, kYellow, Qt::AlignRight});
    LblBanque = AddLabel(fraBandit, "LblBanque", TwipsRect(3960, 2280, 1455, 375),
                         QStringLiteral("100 €"),
                         {ComicSans(12, true), kRed, Qt::AlignHCenter, kLightCyan, design::Border::Sunken});

    // Of the controls that take the focus, the quit button leads; activation moves the focus on
    // to the lever.
    setTabOrder(cmdExit, picBandit[0]);
    setTabOrder(picBandit[0], picBandit[1]);
    setTabOrder(picBandit[1], picBandit[2]);
    setTabOrder(picBandit[2], cmdSpin);
    setTabOrder(cmdSpin, Command1);
    setTabOrder(Command1, VScroll1);

    timSpin = new QTimer(this);
    timSpin->setObjectName(QStringLiteral("timSpin"));
    timSpin->setInterval(100);
    timStop = new QTimer(this);
    timStop->setObjectName(QStringLiteral("timStop"));
    timStop->setInterval(1500);
    // A coarse timer may move a tick by 5 % to share a wake-up: the reels would stop early.
    for (QTimer* timer : {timSpin, timStop})
        timer->setTimerType(Qt::PreciseTimer);
}

void frmBandit::WireHandlers()
{
    connect(cmdSpin, &QPushButton::clicked, this, [this] { machine_.cmdSpin_Click(); });
    connect(timSpin, &QTimer::timeout, this, [this] { machine_.timSpin_Timer(); });
    connect(timStop, &QTimer::timeout, this, [this] { machine_.timStop_Timer(); });
    // A drag reports through Scroll while the box moves; every other change through Change.
    connect(VScroll1, &QScrollBar::valueChanged, this, [this] {
        if (!VScroll1->isSliderDown())
            machine_.VScroll1_Change();
    });
    connect(VScroll1, &QScrollBar::sliderMoved, this, [this] { machine_.VScroll1_Scroll(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { machine_.cmdExit_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { machine_.Command1_Click(); });
}

QPixmap frmBandit::SymbolPicture(Symbol symbol) const
{
    return imgChoice.at(symbol)->pixmap();
}

SymbolPictures frmBandit::AllSymbolPictures() const
{
    SymbolPictures pictures;
    for (int s = 0; s < kSymbolCount; ++s)
        pictures[s] = SymbolPicture(static_cast<Symbol>(s));
    return pictures;
}

bool frmBandit::event(QEvent* event)
{
    // Activation is the player's coming back from another window of the program (or the first
    // showing), not the desktop giving the focus back from another application: the focus then
    // stays where the player left it.
    if (event->type() == QEvent::WindowDeactivate)
        leftForOwnWindow_ = QApplication::activeWindow() != nullptr;
    else if (event->type() == QEvent::WindowActivate && leftForOwnWindow_)
        Form_Activate();
    return QWidget::event(event);
}

void frmBandit::Form_Activate()
{
    // During a spin the lever is disabled and cannot take the focus: it then stays where it is.
    if (cmdSpin->isEnabled())
        cmdSpin->setFocus(Qt::ActiveWindowFocusReason);
}

void frmBandit::closeEvent(QCloseEvent* event)
{
    // Closing the window drops a spin under way and stores nothing; the program ends once no
    // window of it is left open.
    timSpin->stop();
    timStop->stop();
    event->accept();
}

void frmBandit::keyPressEvent(QKeyEvent* event)
{
    // Enter presses the button that has the focus, else the lever: the window's default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        QPushButton* button = focused ? focused : cmdSpin;
        if (button->isEnabled())
            button->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmBandit::SetSpinControlsEnabled(bool enabled)
{
    // A spin begins: the reels name no symbol until each has stopped, and the first of them may
    // take the focus from the lever now.
    if (!enabled) {
        for (QLabel* reel : picBandit)
            setDescriptionIfChanged(reel, QString());
    }
    cmdSpin->setEnabled(enabled);
    cmdExit->setEnabled(enabled);
    Command1->setEnabled(enabled);
    VScroll1->setEnabled(enabled);
    // Disabling the lever at the pull sent the focus on to the first reel. The spin is over: the
    // lever takes it back, so Space pulls again, and a screen reader says the result line.
    if (enabled)
        cmdSpin->setFocus(Qt::OtherFocusReason);
}

void frmBandit::ShowReel(int reel, Symbol symbol)
{
    picBandit.at(reel)->setPixmap(SymbolPicture(symbol));
    // A turning reel names no symbol: a screen reader would read a stream of passing pictures.
    setDescriptionIfChanged(picBandit.at(reel),
                             machine_.ReelSpinning.at(reel) ? QString() : SymbolName(symbol));
}

std::string frmBandit::FrameCaption() const
{
    return fraBandit->caption().toStdString();
}

void frmBandit::SetFrameCaption(const std::string& caption)
{
    fraBandit->setCaption(Text(caption));
    updateLeverDescription();
}

void frmBandit::SetBankLabel(const std::string& text)
{
    LblBanque->setText(Text(text));
}

void frmBandit::SetStakeLabel(const std::string& text)
{
    LblMise->setText(Text(text));
    updateLeverDescription();
}

void frmBandit::updateLeverDescription()
{
    setDescriptionIfChanged(cmdSpin, fraBandit->caption() + QStringLiteral(" - Mise € ") + LblMise->text());
}

void frmBandit::SetBestScoreLines(const std::string& score, const std::string& name)
{
    LblScore->setText(Text(score));
    LblNom->setText(Text(name));
}

void frmBandit::StartTimers()
{
    timSpin->start();
    timStop->start();
}

void frmBandit::StopTimers()
{
    timSpin->stop();
    timStop->stop();
}

int frmBandit::StakeValue() const
{
    return VScroll1->value();
}

int frmBandit::StakeMaximum() const
{
    return VScroll1->maximum();
}

void frmBandit::SetStakeMaximum(int maximum)
{
    VScroll1->setMaximum(maximum);
}

void frmBandit::ShowMessage(const std::string& text, const std::string& title, MessageIcon icon)
{
    QMessageBox box(icon == MessageIcon::Critical ? QMessageBox::Critical : QMessageBox::Information,
                    Text(title), Text(text), QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

std::string frmBandit::AskBestName(double bestScore)
{
    Form2 dialog(bestScore);
    design::CentreOver(&dialog, this);
    dialog.exec();
    return dialog.BestName().toStdString();
}

void frmBandit::ShowInformationWindow()
{
    if (form1_) {
        form1_->raise();
        form1_->activateWindow();
        return;
    }
    form1_ = new Form1(services_.record, AllSymbolPictures(), services_.links);
    design::CentreOver(form1_, this);
    form1_->show();
}

void frmBandit::End()
{
    // No handler may run after the end: the timers stop, every window goes, and the event loop
    // returns as soon as the handler that called this one does.
    StopTimers();
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    QCoreApplication::exit(0);
}
