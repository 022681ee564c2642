#pragma once

#include <string>

// The name kept with a new best score: exactly what was typed, spaces included, or the word the
// window gives for a player who typed nothing.
std::string holderName(const std::string& typed, const std::string& anonymous);
