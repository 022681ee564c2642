#pragma once

#include "CaptionFrame.h"
#include "ScreenFirstClipPlayer.h"
#include "SymbolPictures.h"
#include "game/Cabinet.h"
#include "game/SlotMachine.h"
#include "services/Services.h"

#include <QPointer>
#include <QWidget>

#include <array>

class Form1;
class QLabel;
class QPushButton;
class QScrollBar;
class QTimer;

// The slot machine's window: it owns the controls and the two timers, hands every event to the
// machine, and carries out what the machine asks of its cabinet.
class frmBandit : public QWidget, public Cabinet
{
    Q_OBJECT
public:
    explicit frmBandit(Services& services, QWidget* parent = nullptr);
    ~frmBandit() override;

    SlotMachine& machine() { return machine_; }
    // The seven symbol pictures, which the reels and the winnings window show.
    QPixmap SymbolPicture(Symbol symbol) const;
    SymbolPictures AllSymbolPictures() const;

    void SetSpinControlsEnabled(bool enabled) override;
    void ShowReel(int reel, Symbol symbol) override;
    std::string FrameCaption() const override;
    void SetFrameCaption(const std::string& caption) override;
    void SetBankLabel(const std::string& text) override;
    void SetStakeLabel(const std::string& text) override;
    void SetBestScoreLines(const std::string& score, const std::string& name) override;
    void StartTimers() override;
    void StopTimers() override;
    int StakeValue() const override;
    int StakeMaximum() const override;
    void SetStakeMaximum(int maximum) override;
    void ShowMessage(const std::string& text, const std::string& title, MessageIcon icon) override;
    std::string AskBestName(double bestScore) override;
    void ShowInformationWindow() override;
    void End() override;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildControls();
    void WireHandlers();
    void Form_Activate();
    // The lever tells a screen reader what the frame and the stake row show: the reader says it
    // as the focus lands on the lever, at start and when a spin hands the controls back.
    void updateLeverDescription();

    Services& services_;
    ScreenFirstClipPlayer player_;
    SlotMachine machine_;

    CaptionFrame* fraBandit = nullptr;
    std::array<QLabel*, 3> picBandit{};
    QPushButton* cmdSpin = nullptr;
    QPushButton* cmdExit = nullptr;
    QPushButton* Command1 = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QLabel* LblMise = nullptr;
    QLabel* LblBanque = nullptr;
    QLabel* LblScore = nullptr;
    QLabel* LblNom = nullptr;
    std::array<QLabel*, 7> imgChoice{};
    QTimer* timSpin = nullptr;
    QTimer* timStop = nullptr;

    QPointer<Form1> form1_;
    // Whether the window was last left for another window of the program; true before it first
    // shows. Activation moves the focus to the lever only then.
    bool leftForOwnWindow_ = true;
};
