#pragma once

#include "game/Symbol.h"

#include <QPixmap>

#include <array>

// The seven reel pictures, indexed by symbol.
using SymbolPictures = std::array<QPixmap, kSymbolCount>;
