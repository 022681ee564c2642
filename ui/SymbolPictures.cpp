#include "SymbolPictures.h"

#include "Design.h"

SymbolPictures loadSymbolPictures()
{
    static const char* const files[kSymbolCount] = {
        ":/pictures/lemon.jpg", ":/pictures/cherry.jpg", ":/pictures/orange.jpg", ":/pictures/plum.jpg",
        ":/pictures/bell.jpg",  ":/pictures/star.jpg",   ":/pictures/bar.jpg",
    };
    SymbolPictures pictures;
    for (int symbol = 0; symbol < kSymbolCount; ++symbol)
        pictures[symbol] = design::loadPicture(QLatin1String(files[symbol]));
    return pictures;
}
