#pragma once

#include <optional>

class PlayerLanguage;

// The game's own options, --help and --version, answered as GNU programs answer them: on the
// standard output, in the player's language, with status 0, before the game looks for a display.
// Returns the exit status when one of them was given, and nothing when the game is to start.
std::optional<int> answerOwnOptions(int argc, char** argv, const PlayerLanguage& language);

// Once the toolkit has taken its own options (-platform, -display, -style ...) out of the command
// line, what is left is not understood: says so on the standard error and returns false.
bool onlyToolkitOptionsLeft(int argc, char** argv, const PlayerLanguage& language);
