#include "MoneyText.h"

#include "services/NumberForms.h"

#include <QCoreApplication>

#include <cmath>

namespace money {

namespace {

// Whole amounts up to here are written as integers; beyond, and with a fraction, as the shortest
// decimal that reads back as the same number.
constexpr double kLargestWhole = 1e15;

bool speaksFrench(const QLocale& locale)
{
    return locale.language() == QLocale::French || locale.language() == QLocale::C;
}

QString frenchForm(double euros, const char* unit)
{
    return QString::fromStdString(spacedForm(euros)) + QLatin1Char(' ') + QString::fromUtf8(unit);
}

} // namespace

QString localeForm(const QLocale& locale, double euros)
{
    QLocale ungrouped = locale;
    ungrouped.setNumberOptions(ungrouped.numberOptions() | QLocale::OmitGroupSeparator);
    const QString euro = QStringLiteral("€");
    const double size = std::fabs(euros);
    // A loss is the locale's form with its minus sign in front, as a player writes one: the
    // parentheses of some locales' data ("(€5)" in English) are a bookkeeper's.
    const QString minus = euros < 0 ? locale.negativeSign() : QString();
    if (std::trunc(size) == size && size < kLargestWhole)
        return minus + ungrouped.toCurrencyString(static_cast<qlonglong>(size), euro);
    return minus + ungrouped.toCurrencyString(size, euro, QLocale::FloatingPointShortest);
}

QString amount(double euros)
{
    const QLocale language;
    return speaksFrench(language) ? frenchForm(euros, "€") : localeForm(language, euros);
}

QString amountInWords(double euros)
{
    const QLocale language;
    return speaksFrench(language) ? frenchForm(euros, "Euros") : localeForm(language, euros);
}

QString highestStakeText(int euros)
{
    return QCoreApplication::translate("MoneyText", "La mise maxi est de %1 Euros").arg(euros);
}

} // namespace money
