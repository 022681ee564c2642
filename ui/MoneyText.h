#pragma once

#include <QLocale>
#include <QString>

// Amounts of euros as the player's language writes them. The player's language is the
// application's default locale (PlayerLanguage sets it); French, and no language at all (C), keep
// the game's own French forms, every other language takes its form from Qt's locale data:
// "€250" in English, "€ 250" in Dutch, "250 €" in German. Digits are never grouped.
namespace money {

// An amount alone. In French it leads with a space, or its minus sign, which parts it from a
// word that has none of its own ("Meilleur score : 250 €"): " 250 €".
QString amount(double euros);

// An amount in a sentence that writes the euros out, as French does: " 150 Euros"; the other
// languages write it as amount() does.
QString amountInWords(double euros);

// The form of the amount in the locale's own words, digits ungrouped: what amount() gives in
// every language but French.
QString localeForm(const QLocale& locale, double euros);

// The highest stake the game or the bank allows, as the winnings window and the stake bar say it.
QString highestStakeText(int euros);

} // namespace money
