#pragma once

#include <QString>
#include <QTranslator>

// The language the game speaks to its player, chosen from the locale as desktop programs choose
// it: the first language of the locale's list that the game has a catalogue for, a regional one
// ("en_GB", "pt_BR") before its language's. French, the language the game's texts are written in,
// needs none: a French locale, C, POSIX and no locale at all get the texts as written. A list that
// reaches neither French nor a language with a catalogue gets English, as the desktop entry, the
// software centre and the manual page do.
class PlayerLanguage
{
public:
    // Chooses the language and loads the game's catalogues for it. Needs no application, so that
    // the command line speaks the language too. A catalogue that does not load leaves French.
    PlayerLanguage();

    // The chosen language's code ("en", "en_GB", "pt_BR"), empty for French.
    const QString& code() const { return code_; }

    // A text marked with QT_TRANSLATE_NOOP, in the chosen language, before the application exists.
    QString translate(const char* context, const char* text) const;

    // Makes the chosen language the application's: its catalogues, the toolkit's own for its
    // dialogs and menus when it has one for the language (without it, those stay in English),
    // and the default locale, which the amounts of money follow.
    void install();

private:
    QString code_;
    // A regional catalogue holds only what differs from its language's, which fills in the rest.
    QTranslator regional_;
    QTranslator game_;
    QTranslator toolkit_;
};
