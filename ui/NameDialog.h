#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The modal dialog that asks for the name of a new best score's holder.
class NameDialog : public QDialog
{
    Q_OBJECT
public:
    explicit NameDialog(double bestScore, QWidget* parent = nullptr);

    // The holder's name once the dialog has closed, by "OK" or by the desktop's close command
    // alike: the typed name, or "Anonyme" for an empty box.
    QString bestName() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showScore(double bestScore);

    QLabel* bestScoreLabel_ = nullptr;
    QLineEdit* nameBox_ = nullptr;
    QPushButton* okButton_ = nullptr;
};
