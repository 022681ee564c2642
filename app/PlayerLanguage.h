#pragma once

#include <QString>
#include <QTranslator>

// The language the game speaks to its player, chosen from the locale as desktop programs choose
// it: the first language of the locale's list that the game has a catalogue for. French, the
// language the game's texts are written in, needs none: a French locale, C or POSIX, and a list
// that reaches no language with a catalogue all get the texts as written.
class PlayerLanguage
{
public:
    // Chooses the language and loads the game's catalogue for it. Needs no application, so that
    // the command line speaks the language too. A catalogue that does not load leaves French.
    PlayerLanguage();

    // The chosen language's code ("en"), empty for French.
    const QString& code() const { return code_; }

    // A text marked with QT_TRANSLATE_NOOP, in the chosen language, before the application exists.
    QString translate(const char* context, const char* text) const;

    // Hands the game's catalogue to the application, with the toolkit's own for its dialogs and
    // menus when it has one for the language: without it, those stay in English.
    void install();

private:
    QString code_;
    QTranslator game_;
    QTranslator toolkit_;
};
