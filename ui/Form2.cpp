#include "Form2.h"

#include "CharacterLimitValidator.h"
#include "Design.h"
#include "game/HolderName.h"
#include "services/NumberForms.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using design::TwipsRect;

namespace {

constexpr int kLongestName = 30;

} // namespace

Form2::Form2(double bestScore, QWidget* parent) : QDialog(parent)
{
    design::MakeFixedWindow(this, QStringLiteral("Meilleur Score"), 5250, 2475);
    design::SetBackground(this, design::colour::kWindowBlue);
    setFont(design::ComicSans(9.75));
    setModal(true);

    const QColor text = palette().color(QPalette::WindowText);
    design::AddLabel(this, "Label1", TwipsRect(240, 120, 4695, 375),
                     QStringLiteral("Bravo vous avez réalisé le meilleur score !!!"),
                     {design::ComicSans(12), text, Qt::AlignHCenter});
    LblScore = design::AddLabel(this, "LblScore", TwipsRect(720, 600, 3975, 495),
                                QStringLiteral("0000"),
                                {design::ComicSans(14.25, true), text, Qt::AlignHCenter,
                                 std::nullopt, design::Border::Box});
    design::AddLabel(this, "Label2", TwipsRect(240, 1320, 1335, 375), QStringLiteral("Votre nom :"),
                     {design::ComicSans(12), text, Qt::AlignRight});

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(TwipsRect(1680, 1290, 3015, 390));
    Text1->setFont(design::SansSerif(12));
    Text1->setValidator(new CharacterLimitValidator(kLongestName, Text1));
    Text1->setAccessibleName(QStringLiteral("Votre nom"));

    Command1 = new QPushButton(QStringLiteral("&OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(TwipsRect(2040, 1920, 1455, 375));
    Command1->setFont(design::SansSerif(8.25));
    // Neither the default nor the cancel button: Enter in the name box does not press it (Enter on
    // the button itself does, see keyPressEvent).
    Command1->setAutoDefault(false);
    Command1->setDefault(false);
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);

    setTabOrder(Text1, Command1);
    Text1->setFocus();
    Form_Load(bestScore);
}

void Form2::Form_Load(double bestScore)
{
    LblScore->setText(design::Text(SpacedForm(bestScore) + " €"));
    // Named as the main window's line says it: a screen reader reads the dialog's lines when it
    // opens, the congratulation, then this one, before the name box, and a bare amount is no line.
    LblScore->setAccessibleName(QStringLiteral("Meilleur score :") + LblScore->text());
}

QString Form2::BestName() const
{
    return design::Text(HolderName(Text1->text().toStdString()));
}

void Form2::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        // No cancel button: the dialog stays open until the player gives a name.
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter presses "OK" when it has the focus, as it does any focused button; in the name
        // box it does nothing.
        if (focusWidget() == Command1)
            Command1->click();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}
