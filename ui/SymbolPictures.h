#pragma once

#include "game/Symbol.h"

#include <QPixmap>
#include <QString>

#include <array>

// The seven reel pictures, indexed by symbol.
using SymbolPictures = std::array<QPixmap, kSymbolCount>;

// The pictures of the program's own, sharp on a screen with more than one device pixel to a pixel.
SymbolPictures loadSymbolPictures();

// A symbol as a screen reader says it, for the pictures that show it.
inline QString symbolName(Symbol symbol)
{
    static const char* const names[kSymbolCount] = {"Citron", "Cerise", "Orange", "Prune",
                                                    "Cloche", "Étoile", "BAR"};
    return QString::fromUtf8(names[symbol]);
}
