#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The modal dialog that asks for the name of a new best score's holder.
class Form2 : public QDialog
{
    Q_OBJECT
public:
    explicit Form2(double bestScore, QWidget* parent = nullptr);

    // The holder's name once the dialog has closed, by "OK" or by the desktop's close command
    // alike: the typed name, or "Anonyme" for an empty box.
    QString BestName() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Form_Load(double bestScore);

    QLabel* LblScore = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;
};
