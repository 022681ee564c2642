/*
 * Builds the winnings, record and about window: three captioned frames, a paytable laid out from
 * the kRows table, the record boxes, three link buttons and OK. Widgets that Tab reaches are
 * gathered in reading order as they are made, then chained into the tab order. Form_Load runs
 * last: it needs the record labels and the symbolCells_ list that BuildPaytable fills, and it sets
 * their text, pictures and spoken names. The link slots only forward fixed addresses to links_,
 * which must outlive the window.
 */
#include "Form1.h"

#include "CaptionFrame.h"
#include "Design.h"
#include "FocusableLabel.h"
#include "LinkButton.h"
#include "services/AuthorLinks.h"
#include "services/BestScoreRecord.h"
#include "services/LinkOpener.h"
#include "services/NumberForms.h"

#include <QCursor>
#include <QLabel>
#include <QPushButton>

using design::Border;
using design::Text;
using design::TwipsRect;
using namespace design::colour;

namespace {

// One paytable line: cells pictures of the same symbol, then a label with its gain.
struct PaytableRow
{
    const char* cellName; // "Image2" names cells "Image2(0)", "Image2(1)", ...
    int cells;
    Symbol symbol;
    const char* labelName;
    int labelWidth;
    const char* amount;
};

// The paytable for a stake of 1 €, one row a line, 480 twips apart.
constexpr PaytableRow kRows[] = {
    {"Image1", 1, Cherry, "Label1", 615, "2 Euros"},   {"Image2", 2, Cherry, "Label2", 735, "4 Euros"},
    {"Image3", 3, Cherry, "Label3", 735, "6 Euros"},   {"Image4", 3, Lemon, "Label4", 735, "8 Euros"},
    {"Image5", 3, Orange, "Label5", 855, "10 Euros"},  {"Image6", 3, Plum, "Label6", 735, "20 Euros"},
    {"Image7", 3, Bell, "Label7", 855, "30 Euros"},    {"Image8", 3, Star, "Label8", 735, "50 Euros"},
    {"Image9", 3, Bar, "Label9", 975, "100 Euros"},
};

// A boxed cell that stretches whatever pixmap it is given to its size; Form_Load gives it one.
QLabel* AddPictureCell(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* cell = new QLabel(parent);
    cell->setObjectName(name);
    cell->setGeometry(geometry);
    cell->setFrameStyle(QFrame::Box);
    cell->setLineWidth(1);
    cell->setScaledContents(true);
    return cell;
}

// A label of the window that Tab reaches, for reading it.
QLabel* addReadingStop(QWidget* parent, const char* name, const QRect& geometry, const QString& text,
                       const design::LabelLook& look)
{
    return design::styleLabel(new FocusableLabel(parent), name, geometry, text, look);
}

} // namespace

Form1::Form1(const BestScoreRecord& record, const SymbolPictures& pictures, LinkOpener& links,
             QWidget* parent)
    : QWidget(parent), links_(links)
{
    design::MakeFixedWindow(this, QStringLiteral("Les Gains - Meilleur Score - A propos"), 7410, 6015);
    design::SetBackground(this, kWindowBlue);
    setFont(design::SansSerif(8.25));
    // Closing by OK or the close box destroys the window, so each opening builds it again and
    // reads the record anew.
    setAttribute(Qt::WA_DeleteOnClose); // closing unloads it; the next opening loads it anew

    const QFont frameFont = design::ComicSans(14.25, false, true);
    auto* Frame1 = new CaptionFrame(this, "Frame1", TwipsRect(120, 120, 3855, 5055),
                                    QStringLiteral("Les gains - Pour 1 € "), kLightCyan, kRed, frameFont);
    auto* Frame3 = new CaptionFrame(this, "Frame3", TwipsRect(4080, 120, 3255, 2175),
                                    QStringLiteral("Meilleur Score "), kLightCyan, kRed, frameFont);
    auto* Frame2 = new CaptionFrame(this, "Frame2", TwipsRect(4080, 2400, 3255, 2775),
                                    QStringLiteral("A propos "), kLightCyan, kRed, frameFont);
    // Built first so the paytable's lines open the tab order.
    std::vector<QWidget*> readingOrder = BuildPaytable(Frame1);

    // Shared by the score and the name box.
    const design::LabelLook scoreLook{design::ComicSans(14.25, true, true), kRed, Qt::AlignHCenter,
                                      kLightCyan, Border::Box};
    // Form_Load replaces this text with the record's score.
    LblScore = addReadingStop(Frame3, "LblScore", TwipsRect(120, 600, 3015, 495), QStringLiteral("0000"),
                              scoreLook);
    design::AddLabel(Frame3, "Label12", TwipsRect(120, 1200, 2775, 255), QStringLiteral("Réalisé par"),
                     {design::ComicSans(9.75), kBlack, Qt::AlignHCenter});
    LblNom = addReadingStop(Frame3, "LblNom", TwipsRect(120, 1560, 3015, 465), QStringLiteral("Nom"),
                            scoreLook);

    auto* version = addReadingStop(Frame2, "Label13", TwipsRect(240, 720, 2775, 375),
                                   QStringLiteral("Orvane Version 1.1.0"),
                                   {design::ComicSans(9.75, true, true), QColor(0x00, 0x00, 0xC0),
                                    Qt::AlignHCenter, kLightCyan, Border::Box});
    auto* credit = addReadingStop(Frame2, "Label11", TwipsRect(360, 1320, 2535, 255), Text(author::kCredit),
                                   {font(), kBlack, Qt::AlignLeft});
    // Shows the site it opens; Label14_Click opens the same address.
    Label14 = new LinkButton(Frame2, "Label14", TwipsRect(120, 1680, 2895, 255),
                             QStringLiteral("Url : ") + Text(author::kWebSite),
                             {font(), kFrameBlue, Qt::AlignHCenter});
    Label15 = new LinkButton(Frame2, "Label15", TwipsRect(240, 2040, 2775, 255),
                             QStringLiteral("E-Mail : ") + Text(author::kMailAddress),
                             {font(), kFrameBlue, Qt::AlignHCenter});
    Image11 = new LinkButton(this, "Image11", TwipsRect(360, 5280, 1500, 660),
                             design::Picture(QStringLiteral(":/pictures/donate.png")),
                             QStringLiteral("Faire un don avec PayPal - Un solution gratuite, rapide et sécurisée."));

    // Made once and set on the three links only, the window's clickable parts.
    const QCursor hand = design::PictureCursor(QStringLiteral(":/pictures/hand.png"), {12, 1});
    for (LinkButton* link : {Image11, Label14, Label15})
        link->setCursor(hand);
    connect(Image11, &LinkButton::clicked, this, &Form1::Image11_Click);
    connect(Label14, &LinkButton::clicked, this, &Form1::Label14_Click);
    connect(Label15, &LinkButton::clicked, this, &Form1::Label15_Click);

    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setGeometry(TwipsRect(5880, 5280, 1335, 615));
    ok->setFont(design::SansSerif(8.25, true));
    // Neither default nor cancel button; Enter presses it while it has the focus.
    ok->setAutoDefault(true);
    // With WA_DeleteOnClose this also destroys the window.
    connect(ok, &QPushButton::clicked, this, &QWidget::close);

    // The paytable's stops come first, then the record, about text, links and OK, matching the
    // order the class describes.
    readingOrder.insert(readingOrder.end(), {LblScore, LblNom, version, credit, Label14, Label15, Image11, ok});
    // Each call puts the second widget right after the first, so n widgets need n - 1 calls.
    for (std::size_t i = 1; i < readingOrder.size(); ++i)
        setTabOrder(readingOrder[i - 1], readingOrder[i]);
    // With the focus on OK, Enter closes the window at once.
    ok->setFocus();

    Form_Load(record, pictures);
}

std::vector<QWidget*> Form1::BuildPaytable(QWidget* frame)
{
    std::vector<QWidget*> readingOrder;
    const design::LabelLook amountLook{font(), kBlack, Qt::AlignLeft};
    int row = 0;
    for (const PaytableRow& line : kRows) {
        // Lines sit 480 apart from 360: the ninth, row 8, is at 4200.
        const int top = 360 + 480 * row++;
        QStringList said;
        for (int i = 0; i < line.cells; ++i) {
            // A one-cell line keeps the plain name; Image3's three cells become "Image3(0)",
            // "Image3(1)" and "Image3(2)".
            const QString name = line.cells == 1 ? QLatin1String(line.cellName)
                                                 : QStringLiteral("%1(%2)").arg(QLatin1String(line.cellName)).arg(i);
            // Cells step 480 to the right, from 120: 120, 600, 1080.
            symbolCells_.emplace_back(AddPictureCell(frame, name, TwipsRect(120 + 480 * i, top, 375, 375)),
                                      line.symbol);
            // One name per cell, so a three-cell line says its symbol three times, as its pictures
            // show it.
            said << SymbolName(line.symbol);
        }
        // The line is read whole where it is reached: its pictures, then its gain.
        QLabel* amount = addReadingStop(frame, line.labelName, TwipsRect(2040, top + 120, line.labelWidth, 255),
                                        QLatin1String(line.amount), amountLook);
        // The symbol names joined by spaces, a space, then the gain, so the whole line is read
        // from its one stop.
        amount->setAccessibleName(said.join(QLatin1Char(' ')) + QLatin1Char(' ') + amount->text());
        readingOrder.push_back(amount);
    }

    // No background: the frame's colour shows through the notes.
    const design::LabelLook noteLook{font(), kBlack, Qt::AlignHCenter, std::nullopt, Border::Box};
    QLabel* stakeNote = addReadingStop(frame, "Label18", TwipsRect(2880, 720, 855, 855),
                                       QStringLiteral("La mise maxi est de 50 Euros"), noteLook);
    stakeNote->setWordWrap(true);
    // A lone BAR cell outside the rows; listing it here has Form_Load give it its picture and name
    // too.
    symbolCells_.emplace_back(AddPictureCell(frame, QStringLiteral("Image10"), TwipsRect(3120, 1920, 375, 375)),
                              Bar);
    QLabel* barNote = addReadingStop(frame, "Label17", TwipsRect(2760, 2400, 975, 1575),
                                     QStringLiteral("Remplace n'importe quelle image dans les deux dernières colonnes."),
                                     noteLook);
    barNote->setWordWrap(true);
    // The note goes with the BAR picture above it.
    barNote->setAccessibleName(SymbolName(Bar) + QLatin1Char(' ') + barNote->text());
    QLabel* stakeRule = addReadingStop(frame, "Label10", TwipsRect(120, 4680, 3615, 375),
                                       QStringLiteral(" * Les gains sont multipliés par la mise"),
                                       {design::ComicSans(9.75), kBlack, Qt::AlignLeft});
    // The notes follow the nine lines in the tab order.
    readingOrder.insert(readingOrder.end(), {stakeNote, barNote, stakeRule});
    return readingOrder;
}

void Form1::Form_Load(const BestScoreRecord& record, const SymbolPictures& pictures)
{
    // The score goes through SpacedForm before the euro sign is added.
    LblScore->setText(Text(SpacedForm(record.BestScore) + " €"));
    LblNom->setText(Text(record.BestName));
    // Read with what the frame and the line above them say of them.
    LblScore->setAccessibleName(QStringLiteral("Meilleur Score ") + LblScore->text().trimmed());
    // The name is used as it is; only the score's text is trimmed.
    LblNom->setAccessibleName(QStringLiteral("Réalisé par ") + LblNom->text());
    // Every paytable cell, Image10 included, gets its symbol's picture and is read by its name.
    for (const auto& [cell, symbol] : symbolCells_) {
        cell->setPixmap(pictures[symbol]);
        cell->setAccessibleName(SymbolName(symbol));
    }
}

void Form1::Image11_Click()
{
    links_.Open(author::kDonationPage);
}

void Form1::Label14_Click()
{
    links_.Open(author::kWebSite);
}

void Form1::Label15_Click()
{
    // The mailto: prefix makes the opener treat the address as mail.
    links_.Open(std::string("mailto:") + author::kMailAddress);
}
