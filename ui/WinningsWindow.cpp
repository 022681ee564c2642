/*
 * Builds the information window in three captioned frames, fills it once from the best-score
 * record and the symbol pictures, and hands link clicks to a LinkOpener. The constructor lays out
 * the paytable through buildPaytable. That also records each picture cell in symbolCells_ and
 * returns the paytable's reading stops. The record, about and link stops and OK are appended to
 * that list, and the whole list is chained into the Tab order. fillIn runs last, setting texts,
 * pictures and the accessible names built from them. Record and pictures are not kept, so a later
 * best score appears only in a newly opened window.
 */
#include "WinningsWindow.h"

#include "CaptionFrame.h"
#include "Design.h"
#include "KeyboardFocusRing.h"
#include "LinkButton.h"
#include "MoneyText.h"
#include "Version.h"
#include "game/Paytable.h"
#include "services/AuthorLinks.h"
#include "services/BestScoreRecord.h"
#include "services/LinkOpener.h"

#include <QCursor>
#include <QLabel>
#include <QPushButton>

#include <iterator>

using design::Border;
using design::twipsRect;
using namespace design::colour;

namespace {

// Where each line of the game's paytable shows, in its order: one row a line, 480 twips apart.
struct PaytableRow
{
    const char* cellName; // "twoCherries" names cells "twoCherries(0)", "twoCherries(1)", ...
    const char* labelName;
    // Width in twips of the row's gain label; its left edge is 2040 for every row.
    int labelWidth;
};

// Indexed by the same row number as kPaytable, so entry n must describe line n of the paytable.
constexpr PaytableRow kRows[] = {
    {"oneCherry", "oneCherryGain", 615},
    {"twoCherries", "twoCherriesGain", 735},
    {"threeCherries", "threeCherriesGain", 735},
    {"threeLemons", "threeLemonsGain", 735},
    {"threeOranges", "threeOrangesGain", 855},
    {"threePlums", "threePlumsGain", 735},
    {"threeBells", "threeBellsGain", 855},
    {"threeStars", "threeStarsGain", 735},
    {"threeBars", "threeBarsGain", 975},
};
// A paytable line added or removed without its row fails to compile rather than reading past
// kRows.
static_assert(std::size(kRows) == std::size(kPaytable), "a row for each line of the paytable");

// The cell starts empty; fillIn gives it its picture, scaled to whatever geometry it is given
// here.
QLabel* addPictureCell(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* cell = new QLabel(parent);
    cell->setObjectName(name);
    cell->setGeometry(geometry);
    cell->setFrameStyle(QFrame::Box);
    cell->setLineWidth(1);
    cell->setScaledContents(true);
    return cell;
}

// A label of the window that Tab reaches, for a player who reads the window with the keyboard or
// a screen reader; it is read by its accessible name, which may say more than the label shows
// (the pictures beside it). A click does not take the focus.
QLabel* addReadingStop(QWidget* parent, const char* name, const QRect& geometry, const QString& text,
                       const design::LabelLook& look)
{
    QLabel* label = design::addLabel(parent, name, geometry, text, look);
    label->setFocusPolicy(Qt::TabFocus);
    // Blue on the frames' cyan, where the labels' own borders are red or blue.
    new KeyboardFocusRing(label, kFrameBlue);
    return label;
}

} // namespace

// links_ is a reference, so the LinkOpener must outlive this window; record and pictures are read
// only during construction.
WinningsWindow::WinningsWindow(const BestScoreRecord& record, const SymbolPictures& pictures,
                               LinkOpener& links, QWidget* parent)
    : QWidget(parent), links_(links)
{
    design::makeFixedWindow(this, tr("Les Gains - Meilleur Score - A propos"), 7410, 6015);
    design::setWindowBackground(this, kWindowBlue);
    setFont(design::sansSerif(8.25));
    setAttribute(Qt::WA_DeleteOnClose); // closing unloads it; the next opening loads it anew

    const QFont frameFont = design::comicSans(14.25, false, true);
    auto* paytableFrame = new CaptionFrame(this, "paytableFrame", twipsRect(120, 120, 3855, 5055),
                                           tr("Les gains - Pour 1 € "), kLightCyan, kRed, frameFont);
    auto* bestScoreFrame = new CaptionFrame(this, "bestScoreFrame", twipsRect(4080, 120, 3255, 2175),
                                            tr("Meilleur Score "), kLightCyan, kRed, frameFont);
    auto* aboutFrame = new CaptionFrame(this, "aboutFrame", twipsRect(4080, 2400, 3255, 2775),
                                        tr("A propos "), kLightCyan, kRed, frameFont);
    // Built first, so the paytable's stops lead the reading order and the Tab chain below.
    std::vector<QWidget*> readingOrder = buildPaytable(paytableFrame);

    const design::LabelLook scoreLook{design::comicSans(14.25, true, true), kRed, Qt::AlignHCenter,
                                      kLightCyan, Border::Box};
    bestScoreLabel_ = addReadingStop(bestScoreFrame, "bestScoreLabel", twipsRect(120, 600, 3015, 495), QStringLiteral("0000"),
                                     scoreLook);
    design::addLabel(bestScoreFrame, "holderTitle", twipsRect(120, 1200, 2775, 255), tr("Réalisé par"),
                     {design::comicSans(9.75), kBlack, Qt::AlignHCenter});
    holderLabel_ = addReadingStop(bestScoreFrame, "holderLabel", twipsRect(120, 1560, 3015, 465), tr("Nom"),
                                  scoreLook);

    auto* version = addReadingStop(aboutFrame, "version", twipsRect(240, 720, 2775, 375),
                                   tr("Orvane Version %1").arg(QLatin1String(orvane::kVersion)),
                                   {design::comicSans(9.75, true, true), QColor(0x00, 0x00, 0xC0),
                                    Qt::AlignHCenter, kLightCyan, Border::Box});
    auto* credit = addReadingStop(aboutFrame, "credit", twipsRect(360, 1320, 2535, 255),
                                  tr("L'équipe Orvane - Décembre 2026"),
                                  {font(), kBlack, Qt::AlignLeft});
    siteLink_ = new LinkButton(aboutFrame, "siteLink", twipsRect(120, 1680, 2895, 255),
                               tr("Url : %1").arg(QLatin1String(author::kWebSite)),
                               {font(), kFrameBlue, Qt::AlignHCenter});
    mailLink_ = new LinkButton(aboutFrame, "mailLink", twipsRect(240, 2040, 2775, 255),
                               tr("E-Mail : %1").arg(QLatin1String(author::kMailAddress)),
                               {font(), kFrameBlue, Qt::AlignHCenter});
    // A child of the window, not of a frame: it sits below the paytable frame, whose bottom edge
    // is at 120 + 5055 = 5175 twips.
    donationPicture_ = new LinkButton(this, "donationPicture", twipsRect(360, 5280, 1500, 660),
                                      // The picture carries words: each language names its own drawing.
                                      design::loadPicture(tr(":/pictures/donate.png")),
                                      tr("Faire un don avec PayPal - Un solution gratuite, rapide et sécurisée."));

    const QCursor hand = design::pictureCursor(QStringLiteral(":/pictures/hand.png"), {12, 1});
    // All three links share the one hand cursor and get a focus ring, since each is a Tab stop in
    // the chain below.
    for (LinkButton* link : {donationPicture_, siteLink_, mailLink_}) {
        link->setCursor(hand);
        new KeyboardFocusRing(link, kFrameBlue);
    }
    connect(donationPicture_, &LinkButton::clicked, this, &WinningsWindow::openDonationPage);
    connect(siteLink_, &LinkButton::clicked, this, &WinningsWindow::openSite);
    connect(mailLink_, &LinkButton::clicked, this, &WinningsWindow::openMail);

    auto* ok = new QPushButton(tr("&OK"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setGeometry(twipsRect(5880, 5280, 1335, 615));
    ok->setFont(design::sansSerif(8.25, true));
    // Neither default nor cancel button; Enter presses it while it has the focus.
    ok->setAutoDefault(true);
    // With WA_DeleteOnClose set above, close() also deletes the window, and its labels and cells
    // go with it.
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
    // Blue on the window's blue, as the main window's buttons.
    new KeyboardFocusRing(ok, kFrameBlue);

    // Twelve paytable stops plus these eight make twenty widgets; the loop links each to the next,
    // nineteen links in all.
    readingOrder.insert(readingOrder.end(), {bestScoreLabel_, holderLabel_, version, credit, siteLink_, mailLink_, donationPicture_, ok});
    for (std::size_t i = 1; i < readingOrder.size(); ++i)
        setTabOrder(readingOrder[i - 1], readingOrder[i]);
    // Focus starts on OK, last in the chain, so a single Enter or Space closes the window.
    ok->setFocus();

    fillIn(record, pictures);
}

// Each row places count picture cells 480 twips apart, then its gain label; the stake and wild-bar
// notes follow at the right of the frame.
std::vector<QWidget*> WinningsWindow::buildPaytable(QWidget* frame)
{
    std::vector<QWidget*> readingOrder;
    const design::LabelLook amountLook{font(), kBlack, Qt::AlignLeft};
    for (std::size_t row = 0; row < std::size(kPaytable); ++row) {
        const PaytableLine& line = kPaytable[row];
        const PaytableRow& place = kRows[row];
        // Row 0 sits at 360 twips, row 8 at 360 + 480 × 8 = 4200, above the stake rule at 4680.
        const int top = 360 + 480 * static_cast<int>(row);
        QStringList said;
        for (int i = 0; i < line.count; ++i) {
            // With count 1 the cell takes cellName alone; with count 3, cellName "threeBells"
            // gives threeBells(0), threeBells(1) and threeBells(2).
            const QString name = line.count == 1 ? QLatin1String(place.cellName)
                                                 : QStringLiteral("%1(%2)").arg(QLatin1String(place.cellName)).arg(i);
            // Cell i sits at x = 120 + 480i: 120, 600 and 1080 twips, so the third ends at 1455,
            // clear of the gain labels at 2040.
            symbolCells_.emplace_back(addPictureCell(frame, name, twipsRect(120 + 480 * i, top, 375, 375)),
                                      line.symbol);
            said << symbolName(line.symbol);
        }
        // For a stake of 1 €, what the line pays is its multiplier. The line is read whole where it
        // is reached: its pictures, then its gain.
        QLabel* amount = addReadingStop(frame, place.labelName, twipsRect(2040, top + 120, place.labelWidth, 255),
                                        tr("%1 Euros").arg(line.multiplier), amountLook);
        // For a line of count 2, said holds the symbol's name twice, so a screen reader hears both
        // names, then the gain text.
        amount->setAccessibleName(said.join(QLatin1Char(' ')) + QLatin1Char(' ') + amount->text());
        readingOrder.push_back(amount);
    }

    const design::LabelLook noteLook{font(), kBlack, Qt::AlignHCenter, std::nullopt, Border::Box};
    QLabel* stakeNote = addReadingStop(frame, "highestStakeNote", twipsRect(2880, 720, 855, 855),
                                       money::highestStakeText(kHighestStake), noteLook);
    stakeNote->setWordWrap(true);
    // Pushed after every paytable cell, so fillIn also gives it the BAR picture and its spoken
    // name.
    symbolCells_.emplace_back(addPictureCell(frame, QStringLiteral("wildBar"), twipsRect(3120, 1920, 375, 375)),
                              Bar);
    QLabel* barNote = addReadingStop(frame, "wildBarNote", twipsRect(2760, 2400, 975, 1575),
                                     tr("Remplace n'importe quelle image dans les deux dernières colonnes."),
                                     noteLook);
    barNote->setWordWrap(true);
    // The note goes with the BAR picture above it.
    barNote->setAccessibleName(symbolName(Bar) + QLatin1Char(' ') + barNote->text());
    QLabel* stakeRule = addReadingStop(frame, "stakeNote", twipsRect(120, 4680, 3615, 375),
                                       tr(" * Les gains sont multipliés par la mise"),
                                       {design::comicSans(9.75), kBlack, Qt::AlignLeft});
    // The notes come after all nine lines, so Tab reads the whole table before any note.
    readingOrder.insert(readingOrder.end(), {stakeNote, barNote, stakeRule});
    return readingOrder;
}

void WinningsWindow::fillIn(const BestScoreRecord& record, const SymbolPictures& pictures)
{
    // In French, money::amount leads with a space (" 250 €"); the accessible name below trims it
    // and reads "Meilleur Score 250 €".
    bestScoreLabel_->setText(money::amount(record.bestScore));
    holderLabel_->setText(QString::fromStdString(record.bestName));
    // Read with what the frame and the line above them say of them.
    bestScoreLabel_->setAccessibleName(tr("Meilleur Score %1").arg(bestScoreLabel_->text().trimmed()));
    holderLabel_->setAccessibleName(tr("Réalisé par %1").arg(holderLabel_->text()));
    // Each pictures[symbol] call loads that picture on its first use, so the first opening decodes
    // every symbol the table shows.
    for (const auto& [cell, symbol] : symbolCells_) {
        cell->setPixmap(pictures[symbol]);
        cell->setAccessibleName(symbolName(symbol));
    }
}

void WinningsWindow::openDonationPage()
{
    links_.open(author::kDonationPage);
}

void WinningsWindow::openSite()
{
    links_.open(author::kWebSite);
}

void WinningsWindow::openMail()
{
    // The site and donation links reach the opener unchanged; only the mail address gets the
    // mailto: scheme, which its label leaves out.
    links_.open(std::string("mailto:") + author::kMailAddress);
}
