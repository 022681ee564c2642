#include "PlayerLanguage.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>

namespace {

// The compiled catalogues are resources of the program, named after their language.
QString catalogue(const QString& code)
{
    return QStringLiteral(":/i18n/orvane_%1.qm").arg(code);
}

// The locale's list of languages, most wanted first, read as gettext reads it: under the C locale
// the list is not looked at.
QString chooseLanguage()
{
    const QLocale system = QLocale::system();
    if (system.language() == QLocale::C)
        return {};
    for (const QString& tag : system.uiLanguages()) {
        const QString code = tag.section(QLatin1Char('-'), 0, 0).toLower();
        if (code == QLatin1String("fr") || code == QLatin1String("c") || code == QLatin1String("posix"))
            return {};
        if (QFile::exists(catalogue(code)))
            return code;
    }
    return {};
}

} // namespace

PlayerLanguage::PlayerLanguage()
{
    const QString code = chooseLanguage();
    if (!code.isEmpty() && game_.load(catalogue(code)))
        code_ = code;
}

QString PlayerLanguage::translate(const char* context, const char* text) const
{
    const QString translated = code_.isEmpty() ? QString() : game_.translate(context, text);
    return translated.isEmpty() ? QString::fromUtf8(text) : translated;
}

void PlayerLanguage::install()
{
    if (!code_.isEmpty())
        QCoreApplication::installTranslator(&game_);
    const QString toolkitCode = code_.isEmpty() ? QStringLiteral("fr") : code_;
    if (toolkit_.load(QStringLiteral("qtbase_") + toolkitCode, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&toolkit_);
}
