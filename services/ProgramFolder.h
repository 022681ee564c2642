#pragma once

#include <filesystem>

// The folder that holds the running program, symlinks resolved: where its clips lie.
std::filesystem::path findProgramFolder();
