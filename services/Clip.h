#pragma once

#include <string>

// A sound clip: the bytes of a WAV file, read whole at start-up and played from memory.
// The empty clip is valid and plays nothing.
using Clip = std::string;
