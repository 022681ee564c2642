#pragma once

#include "SymbolPictures.h"

#include <QWidget>

#include <utility>
#include <vector>

class BestScoreRecord;
class LinkOpener;
class QLabel;

// The winnings, best score and about window. It only shows: the paytable for a stake of 1 € with
// the reels' own pictures, the record, and links to the author's site, mail and donation page.
class Form1 : public QWidget
{
    Q_OBJECT
public:
    Form1(const BestScoreRecord& record, const SymbolPictures& pictures, LinkOpener& links,
          QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildPaytable(QWidget* frame);
    void Form_Load(const BestScoreRecord& record, const SymbolPictures& pictures);
    void Image11_Click();
    void Label14_Click();
    void Label15_Click();

    LinkOpener& links_;
    // Every picture cell of the paytable with the symbol it shows.
    std::vector<std::pair<QLabel*, Symbol>> symbolCells_;
    QLabel* LblScore = nullptr;
    QLabel* LblNom = nullptr;
    QLabel* Image11 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label15 = nullptr;
};
