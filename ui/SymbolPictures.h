#pragma once

#include "game/Symbol.h"

#include <QPixmap>
#include <QString>

#include <array>

// The seven reel pictures, sharp on a screen with more than one device pixel to a pixel. Each is
// decoded the first time it is asked for: the first frame shows three of them.
class SymbolPictures
{
public:
    const QPixmap& operator[](Symbol symbol) const;

private:
    mutable std::array<QPixmap, kSymbolCount> pictures_;
};

// A symbol as a screen reader says it, for the pictures that show it.
inline QString symbolName(Symbol symbol)
{
    static const char* const names[kSymbolCount] = {"Citron", "Cerise", "Orange", "Prune",
                                                    "Cloche", "Étoile", "BAR"};
    return QString::fromUtf8(names[symbol]);
}
