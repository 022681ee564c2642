#include "CommandLine.h"

#include "Version.h"

#include <cstdio>
#include <string_view>

namespace {

constexpr std::string_view kEndOfOptions = "--";

// As getopt_long does, an option may be shortened to any prefix that names it alone.
bool names(std::string_view argument, std::string_view option)
{
    if (argument.size() <= kEndOfOptions.size() || argument.substr(0, 2) != kEndOfOptions)
        return false;
    const std::string_view name = argument.substr(2);
    return option.substr(0, name.size()) == name;
}

void printHelp()
{
    std::fputs("Utilisation : orvane [OPTION]...\n"
               "Bandit manchot pour un joueur : misez de 1 à 50 € et tirez le levier.\n"
               "\n"
               "      --help     afficher cette aide et quitter\n"
               "      --version  afficher la version et quitter\n"
               "\n"
               "Les options de Qt pour l'affichage sont acceptées aussi, comme -platform,\n"
               "-display ou -style : voir orvane(6).\n"
               "\n"
               "Page d'accueil : <https://orvane.example>\n",
               stdout);
}

void printVersion()
{
    std::printf("orvane %s\n"
                "Copyright (c) 2026 L'équipe Orvane\n"
                "Licence MIT : vous êtes libre de modifier et de redistribuer ce jeu.\n"
                "Il n'y a AUCUNE GARANTIE, dans la mesure de ce que permet la loi.\n",
                orvane::kVersion);
}

} // namespace

std::optional<int> answerOwnOptions(int argc, char** argv)
{
    for (int i = 1; i < argc && argv[i] != kEndOfOptions; ++i) {
        if (names(argv[i], "help")) {
            printHelp();
            return 0;
        }
        if (names(argv[i], "version")) {
            printVersion();
            return 0;
        }
    }
    return std::nullopt;
}

bool onlyToolkitOptionsLeft(int argc, char** argv)
{
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (!optionsEnded && argument == kEndOfOptions) {
            optionsEnded = true;
            continue;
        }
        if (!optionsEnded && argument.size() > 1 && argument[0] == '-')
            std::fprintf(stderr, "orvane : option non reconnue « %s »\n", argv[i]);
        else
            std::fprintf(stderr, "orvane : opérande superflu « %s »\n", argv[i]);
        std::fputs("Saisissez « orvane --help » pour plus d'informations.\n", stderr);
        return false;
    }
    return true;
}
