#pragma once

#include <QApplication>

#include <memory>

// Opens the connection to the desktop. Where there is no display to show the game on, says so
// in one line on the standard error and returns null, instead of aborting with a toolkit trace.
std::unique_ptr<QApplication> openDisplay(int& argc, char** argv);
