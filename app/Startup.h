#pragma once

#include <QApplication>

#include <memory>

class PlayerLanguage;

// Opens the connection to the desktop. Where there is no display to show the game on, says so
// in one line on the standard error, in the player's language, and returns null, instead of
// aborting with a toolkit trace.
std::unique_ptr<QApplication> openDisplay(int& argc, char** argv, const PlayerLanguage& language);
