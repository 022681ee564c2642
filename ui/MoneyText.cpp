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
    return QString::fromStdString(spacedForm(euros)) + QLatin1Char(' ') + QLatin1String(unit);
}

} // namespace

QString localeForm(const QLocale& locale, double euros)
{
    QLocale ungrouped = locale;
    ungrouped.setNumberOptions(ungrouped.numberOptions() | QLocale::OmitGroupSeparator);
    const QString euro = QStringLiteral("€");
    if (std::trunc(euros) == euros && std::fabs(euros) < kLargestWhole)
        return ungrouped.toCurrencyString(static_cast<qlonglong>(euros) + 0LL, euro);
    return ungrouped.toCurrencyString(euros, euro, QLocale::FloatingPointShortest);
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
