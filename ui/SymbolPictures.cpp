#include "SymbolPictures.h"

#include "Design.h"

SymbolPictures loadSymbolPictures()
{
    static const char* const files[kSymbolCount] = {
        ":/pictures/lemon.png", ":/pictures/cherry.png", ":/pictures/orange.png", ":/pictures/plum.png",
        ":/pictures/bell.png",  ":/pictures/star.png",   ":/pictures/bar.png",
    };
    SymbolPictures pictures;
    for (int symbol = 0; symbol < kSymbolCount; ++symbol)
        pictures[symbol] = design::loadPicture(QLatin1String(files[symbol]));
    return pictures;
}
