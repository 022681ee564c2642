#pragma once

#include "CaptionFrame.h"
#include "ScreenFirstClipPlayer.h"
#include "SymbolPictures.h"
#include "game/Cabinet.h"
#include "game/SlotMachine.h"
#include "services/Services.h"

#include <QMessageBox>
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
    void showSpinning() override;
    void showResult(Outcome outcome, double gain, std::optional<double> bank) override;
    void setBankLabel(double bank) override;
    void setStakeLabel(const std::string& text) override;
    void showBestScore(double score, const std::string& holder) override;
    void startTimers() override;
    void stopTimers() override;
    int stakeValue() const override;
    void setStakeMaximum(int maximum) override;
    void showLeaving(double bank, bool newRecord) override;
    void showBankrupt() override;
    void showRecordFailure(const std::string& file) override;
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
    // Waits until the player has closed it.
    void showMessage(QMessageBox::Icon icon, const QString& title, const QString& text);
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
    QLabel* bankLabel_ = nullptr;
    QLabel* bestScoreLabel_ = nullptr;
    QLabel* holderLabel_ = nullptr;
    QWidget* spinFocus_ = nullptr; // holds the focus during a spin
    QTimer* spinTimer_ = nullptr;
    QTimer* stopTimer_ = nullptr;

    // The last result as the frame words it before the bank joins it.
    QString lastResult_;
    // The last spin: the symbols the reels stopped on and its result; empty until the first spin
    // has ended.
    QString lastSpin_;
    // Whether the lever has kept the focus since the result came.
    bool resultIsNew_ = false;
    // The best score and its holder, said with the lever's line from a change of the record to
    // the next pull; empty without a record.
    QString recordLine_;
    QPointer<WinningsWindow> winningsWindow_;
    // Whether the window was last left for another window of the program; true before it first
    // shows. Activation moves the focus to the lever only then.
    bool leftForOwnWindow_ = true;
};
