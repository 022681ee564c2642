#include "NameDialog.h"

#include "CharacterLimitValidator.h"
#include "Design.h"
#include "KeyboardFocusRing.h"
#include "MoneyText.h"
#include "game/HolderName.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using design::twipsRect;

namespace {

constexpr int kLongestName = 30;

} // namespace

NameDialog::NameDialog(double bestScore, QWidget* parent) : QDialog(parent)
{
    design::makeFixedWindow(this, tr("Meilleur Score"), 5250, 2475);
    design::setWindowBackground(this, design::colour::kWindowBlue);
    setFont(design::comicSans(9.75));
    setModal(true);

    const QColor text = palette().color(QPalette::WindowText);
    design::addLabel(this, "congratulations", twipsRect(240, 120, 4695, 375),
                     tr("Bravo vous avez réalisé le meilleur score !!!"),
                     {design::comicSans(12), text, Qt::AlignHCenter});
    bestScoreLabel_ = design::addLabel(this, "bestScoreLabel", twipsRect(720, 600, 3975, 495),
                                       QStringLiteral("0000"),
                                       {design::comicSans(14.25, true), text, Qt::AlignHCenter,
                                        std::nullopt, design::Border::Box});
    QLabel* nameTitle = design::addLabel(this, "nameTitle", twipsRect(240, 1320, 1335, 375), tr("Votre nom :"),
                                         {design::comicSans(12), text, Qt::AlignRight});

    nameBox_ = new QLineEdit(this);
    nameBox_->setObjectName(QStringLiteral("nameBox"));
    nameBox_->setGeometry(twipsRect(1680, 1290, 3015, 390));
    nameBox_->setFont(design::sansSerif(12));
    nameBox_->setValidator(new CharacterLimitValidator(kLongestName, nameBox_));
    // The label names the box, as it shows beside it: a screen reader says it once, with the box,
    // in every language, and not again among the dialog's lines.
    nameTitle->setBuddy(nameBox_);

    okButton_ = new QPushButton(tr("&OK"), this);
    okButton_->setObjectName(QStringLiteral("okButton"));
    okButton_->setGeometry(twipsRect(2040, 1920, 1455, 375));
    okButton_->setFont(design::sansSerif(8.25));
    // Neither the default nor the cancel button: Enter in the name box does not press it (Enter on
    // the button itself does, see keyPressEvent).
    okButton_->setAutoDefault(false);
    okButton_->setDefault(false);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    new KeyboardFocusRing(okButton_, design::colour::kFrameBlue); // blue on the window's blue
    // Enter in the box confirms nothing: a screen reader says how to, as the dialog opens.
    nameBox_->setAccessibleDescription(tr("Pour valider : Tab, puis Entrée sur le bouton OK"));

    setTabOrder(nameBox_, okButton_);
    nameBox_->setFocus();
    showScore(bestScore);
}

void NameDialog::showScore(double bestScore)
{
    bestScoreLabel_->setText(money::amount(bestScore));
    // Named as the main window's line says it: a screen reader reads the dialog's lines when it
    // opens, the congratulation, then this one, before the name box, and a bare amount is no line.
    bestScoreLabel_->setAccessibleName(tr("Meilleur score :%1").arg(bestScoreLabel_->text()));
}

QString NameDialog::bestName() const
{
    return QString::fromStdString(holderName(nameBox_->text().toStdString(), tr("Anonyme").toStdString()));
}

void NameDialog::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        // No cancel button: the dialog stays open until the player gives a name.
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter presses "OK" when it has the focus, as it does any focused button; in the name
        // box it does nothing.
        if (focusWidget() == okButton_)
            okButton_->click();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}
