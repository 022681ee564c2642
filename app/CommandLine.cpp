/*
 * Handles the command line in two passes around the toolkit's start. answerOwnOptions runs before
 * the display opens and prints the help or version text. onlyToolkitOptionsLeft runs after the
 * toolkit has taken its own options out of argc and argv, and rejects whatever is left. Each text
 * is written in French, goes through the PlayerLanguage's translate under the one context, and
 * goes out as UTF-8.
 */
#include "CommandLine.h"

#include "PlayerLanguage.h"
#include "Version.h"
#include "game/Paytable.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstdio>
#include <string_view>

namespace {

// Ends the options: answerOwnOptions looks no further than it, and onlyToolkitOptionsLeft treats
// every argument after it as an operand.
constexpr std::string_view kEndOfOptions = "--";

// The command line's texts, said before the application exists, hence translated by hand.
constexpr const char* kContext = "CommandLine";

void print(const QString& text, std::FILE* stream)
{
    std::fputs(text.toUtf8().constData(), stream);
}

// As getopt_long does, an option may be shortened to any prefix that names it alone.
bool names(std::string_view argument, std::string_view option)
{
    // Only arguments longer than two bytes that begin with two dashes qualify, so a lone "--" and
    // single-dash options never match; the rest must be a prefix of the option, so "--ver" matches
    // "version" while "--helpx" fails.
    if (argument.size() <= kEndOfOptions.size() || argument.substr(0, 2) != kEndOfOptions)
        return false;
    const std::string_view name = argument.substr(2);
    return option.substr(0, name.size()) == name;
}

void printHelp(const PlayerLanguage& language)
{
    // The %1 is filled with the highest stake, so the catalogues keep the placeholder and the help
    // text follows the paytable.
    print(language.translate(kContext,
                             QT_TRANSLATE_NOOP("CommandLine",
                                               "Utilisation : orvane [OPTION]...\n"
                                               "Bandit manchot pour un joueur : misez de 1 à %1 € et tirez le levier.\n"
                                               "\n"
                                               "      --help     afficher cette aide et quitter\n"
                                               "      --version  afficher la version et quitter\n"
                                               "\n"
                                               "Les options de Qt pour l'affichage sont acceptées aussi, comme -platform,\n"
                                               "-display ou -style : voir orvane(6).\n"
                                               "\n"
                                               "Page d'accueil : <https://orvane.example>\n"))
              .arg(kHighestStake),
          stdout);
}

void printVersion(const PlayerLanguage& language)
{
    print(language.translate(kContext,
                             QT_TRANSLATE_NOOP("CommandLine",
                                               "orvane %1\n"
                                               "Copyright (c) 2026 L'équipe Orvane\n"
                                               "Licence MIT : vous êtes libre de modifier et de redistribuer ce jeu.\n"
                                               "Il n'y a AUCUNE GARANTIE, dans la mesure de ce que permet la loi.\n"))
              .arg(QLatin1String(orvane::kVersion)),
          stdout);
}

} // namespace

std::optional<int> answerOwnOptions(int argc, char** argv, const PlayerLanguage& language)
{
    // The first --help or --version wins, and nothing after "--" is looked at, so "orvane --
    // --help" starts the game.
    for (int i = 1; i < argc && argv[i] != kEndOfOptions; ++i) {
        if (names(argv[i], "help")) {
            printHelp(language);
            return 0;
        }
        if (names(argv[i], "version")) {
            printVersion(language);
            return 0;
        }
    }
    return std::nullopt;
}

bool onlyToolkitOptionsLeft(int argc, char** argv, const PlayerLanguage& language)
{
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (!optionsEnded && argument == kEndOfOptions) {
            optionsEnded = true;
            continue;
        }
        // A leftover before any "--" that starts with '-' and is longer than one byte is an
        // unknown option; a lone "-", and anything after the first "--", a second "--" included,
        // is a superfluous operand.
        const char* complaint = !optionsEnded && argument.size() > 1 && argument[0] == '-'
                                    ? QT_TRANSLATE_NOOP("CommandLine", "orvane : option non reconnue « %1 »\n")
                                    : QT_TRANSLATE_NOOP("CommandLine", "orvane : opérande superflu « %1 »\n");
        // The argument as typed, byte for byte, whatever its encoding.
        std::fputs(language.translate(kContext, complaint).toUtf8().replace("%1", argv[i]).constData(), stderr);
        print(language.translate(
                  kContext, QT_TRANSLATE_NOOP("CommandLine", "Saisissez « orvane --help » pour plus d'informations.\n")),
              stderr);
        // Only the first leftover is named, and a list that holds nothing but "--" reaches the
        // return of true.
        return false;
    }
    return true;
}
