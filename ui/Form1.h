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
class Form1 : public QWidget
{
    Q_OBJECT
public:
    Form1(const BestScoreRecord& record, const SymbolPictures& pictures, LinkOpener& links,
          QWidget* parent = nullptr);

private:
    // Lays out the paytable; returns what Tab reaches in it, in reading order.
    std::vector<QWidget*> BuildPaytable(QWidget* frame);
    void Form_Load(const BestScoreRecord& record, const SymbolPictures& pictures);
    void Image11_Click();
    void Label14_Click();
    void Label15_Click();

    LinkOpener& links_;
    // Every picture cell of the paytable with the symbol it shows.
    std::vector<std::pair<QLabel*, Symbol>> symbolCells_;
    QLabel* LblScore = nullptr;
    QLabel* LblNom = nullptr;
    LinkButton* Image11 = nullptr;
    LinkButton* Label14 = nullptr;
    LinkButton* Label15 = nullptr;
};
