#pragma once

#include "SymbolPictures.h"

#include <QWidget>

#include <utility>
#include <vector>

class BestScoreRecord;
class LinkButton;
class LinkOpener;
class QLabel;

// The winnings, best score and about window. It only shows: the paytable for a stake of 1 € with
// the reels' own pictures, the record, and links to the author's site, mail and donation page.
// Tab goes through everything it shows in reading order: each paytable line (read with the
// symbols its pictures show), the notes, the record, the about text and the links, then "OK".
class WinningsWindow : public QWidget
{
    Q_OBJECT
public:
    WinningsWindow(const BestScoreRecord& record, const SymbolPictures& pictures, LinkOpener& links,
                   QWidget* parent = nullptr);

private:
    // Lays out the paytable; returns what Tab reaches in it, in reading order.
    std::vector<QWidget*> buildPaytable(QWidget* frame);
    void fillIn(const BestScoreRecord& record, const SymbolPictures& pictures);
    void openDonationPage();
    void openSite();
    void openMail();

    LinkOpener& links_;
    // Every picture cell of the paytable with the symbol it shows.
    std::vector<std::pair<QLabel*, Symbol>> symbolCells_;
    QLabel* bestScoreLabel_ = nullptr;
    QLabel* holderLabel_ = nullptr;
    LinkButton* donationPicture_ = nullptr;
    LinkButton* siteLink_ = nullptr;
    LinkButton* mailLink_ = nullptr;
};
