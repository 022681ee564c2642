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

class QLabel;
class QPushButton;
class QScrollBar;
class QTimer;
class WinningsWindow;

// The slot machine's window: it owns the controls and the two timers, hands every event to the
// machine, and carries out what the machine asks of its cabinet.
class MainWindow : public QWidget, public Cabinet
{
    Q_OBJECT
public:
    explicit MainWindow(Services& services, QWidget* parent = nullptr);
    ~MainWindow() override;

    SlotMachine& machine() { return machine_; }
    // The seven symbol pictures, which the reels and the winnings window show.
    const SymbolPictures& symbolPictures() const { return symbolPictures_; }

    void setSpinControlsEnabled(bool enabled) override;
    void showReel(int reel, Symbol symbol, bool turning) override;
    void setFrameCaption(const std::string& caption) override;
    void setBankLabel(const std::string& text) override;
    void setStakeLabel(const std::string& text) override;
    void setBestScoreLines(const std::string& score, const std::string& name) override;
    void startTimers() override;
    void stopTimers() override;
    int stakeValue() const override;
    void setStakeMaximum(int maximum) override;
    void showMessage(const std::string& text, const std::string& title, MessageIcon icon) override;
    std::string askBestName(double bestScore) override;
    void showWinningsWindow() override;
    void endProgram() override;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void wireHandlers();
    void focusLever();
    // The lever tells a screen reader what a sighted player reads at a glance: the bank and the
    // stake, an empty bank's warning, and the record to beat until the first pull. The reader
    // says it as the focus lands on the lever. A spin's result leads the line once, as the spin
    // hands the focus back; once the lever has lost the focus, the result follows the present
    // state, marked as the last one, so that it never sounds new again.
    void updateLeverDescription();
    static QString emptyBankText();

    Services& services_;
    SymbolPictures symbolPictures_;
    ScreenFirstClipPlayer player_;
    SlotMachine machine_;

    CaptionFrame* reelFrame_ = nullptr;
    std::array<QLabel*, 3> reels_{};
    QPushButton* lever_ = nullptr;
    QPushButton* quitButton_ = nullptr;
    QPushButton* infoButton_ = nullptr;
    QScrollBar* stakeBar_ = nullptr;
    QLabel* stakeLabel_ = nullptr;
    QLabel* bankTitle_ = nullptr;
    QLabel* bankLabel_ = nullptr;
    QLabel* bestScoreLabel_ = nullptr;
    QLabel* holderLabel_ = nullptr;
    QWidget* spinFocus_ = nullptr; // holds the focus during a spin
    QTimer* spinTimer_ = nullptr;
    QTimer* stopTimer_ = nullptr;

    // The last spin's result: the symbols the reels stopped on and what the frame said of them
    // before the bank joined it; empty until the first spin has ended.
    QString lastResult_;
    // Whether the lever has kept the focus since the result came.
    bool resultIsNew_ = false;
    // The frame's caption before its last change.
    QString previousCaption_;
    // The best score and its holder, said with the lever's line from a change of the record to
    // the next pull; empty without a record.
    QString recordLine_;
    QPointer<WinningsWindow> winningsWindow_;
    // Whether the window was last left for another window of the program; true before it first
    // shows. Activation moves the focus to the lever only then.
    bool leftForOwnWindow_ = true;
};
