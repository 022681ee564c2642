#pragma once

#include <filesystem>

// The folder that holds the running program, symlinks resolved.
std::filesystem::path findProgramFolder();

// The folder the clips are read from: an installation's clip folder, reached from the program's
// folder by `clipsFromProgram`, when there is one; else the program's own folder, where a build
// tree or an unpacked copy keeps them.
std::filesystem::path findClipFolder(const std::filesystem::path& programFolder,
                                     const std::filesystem::path& clipsFromProgram);
