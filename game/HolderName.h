#pragma once

#include <string>

// The name kept with a new best score: exactly what was typed, spaces included, or "Anonyme"
// when nothing was.
std::string holderName(const std::string& typed);
