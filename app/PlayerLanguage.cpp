#include "PlayerLanguage.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>

namespace {

// The language every locale without a catalogue gets.
const QString kFallback = QStringLiteral("en");

// The compiled catalogues are resources of the program, named after their language.
QString catalogue(const QString& code)
{
    return QStringLiteral(":/i18n/orvane_%1.qm").arg(code);
}

// The locale's list of languages, most wanted first, read as gettext reads it: under the C locale
// the list is not looked at. "de-DE" asks for German of Germany, then for German.
QString chooseLanguage()
{
    const QLocale system = QLocale::system();
    if (system.language() == QLocale::C)
        return {};
    for (const QString& tag : system.uiLanguages()) {
        const QStringList parts = tag.split(QLatin1Char('-'));
        const QString language = parts.front().toLower();
        if (language == QLatin1String("fr") || language == QLatin1String("c") || language == QLatin1String("posix"))
            return {};
        const QString regional = parts.size() > 1 ? language + QLatin1Char('_') + parts.back().toUpper() : QString();
        for (const QString& code : {regional, language}) {
            if (!code.isEmpty() && QFile::exists(catalogue(code)))
                return code;
        }
    }
    return kFallback;
}

} // namespace

PlayerLanguage::PlayerLanguage()
{
    const QString code = chooseLanguage();
    if (code.isEmpty())
        return;
    const QString language = code.section(QLatin1Char('_'), 0, 0);
    if (language == code) {
        if (game_.load(catalogue(code)))
            code_ = code;
    } else if (regional_.load(catalogue(code))) {
        code_ = code;
        // Nothing more to fall back on when the language has no catalogue of its own.
        (void)game_.load(catalogue(language));
    }
}

QString PlayerLanguage::translate(const char* context, const char* text) const
{
    for (const QTranslator* translator : {&regional_, &game_}) {
        if (!translator->isEmpty()) {
            if (const QString translated = translator->translate(context, text); !translated.isEmpty())
                return translated;
        }
    }
    return QString::fromUtf8(text);
}

void PlayerLanguage::install()
{
    // The last installed is asked first.
    for (QTranslator* translator : {&game_, &regional_}) {
        if (!translator->isEmpty())
            QCoreApplication::installTranslator(translator);
    }
    const QLocale locale = code_.isEmpty() ? QLocale(QLocale::French) : QLocale(code_);
    QLocale::setDefault(locale);
    if (toolkit_.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&toolkit_);
}
