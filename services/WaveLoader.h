#pragma once

#include "Clip.h"

#include <filesystem>
#include <string>

// The path followed by the platform's folder separator, "/" here, unless it already ends with one.
std::string withTrailingSeparator(const std::string& path);

// Reads a WAV file of the program folder whole into a clip; an empty clip when anything fails,
// and at once for what is no regular file (a pipe, a device) or is larger than 64 MiB.
// A missing file is created empty when the folder can be written: the empty file left beside the
// others names the clip that was missing, whose sound stays silent. It is never created where a
// link in its place leads, nor over a file that appeared meanwhile.
// The file is taken in blocks of 1024 bytes and the clip keeps the whole of its last block,
// with whatever that block held behind a short read, less the spaces at either end.
Clip loadWave(const std::filesystem::path& programFolder, const std::string& file);
