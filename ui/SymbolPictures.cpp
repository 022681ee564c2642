/*
 * Loads each reel picture from its resource file on first request and caches it in the mutable
 * array for later requests.
 */
#include "SymbolPictures.h"

#include "Design.h"

const QPixmap& SymbolPictures::operator[](Symbol symbol) const
{
    static const char* const files[kSymbolCount] = {
        ":/pictures/lemon.png", ":/pictures/cherry.png", ":/pictures/orange.png", ":/pictures/plum.png",
        ":/pictures/bell.png",  ":/pictures/star.png",   ":/pictures/bar.png",
    };
    QPixmap& picture = pictures_.at(symbol);
    // A picture that fails to load stays null and is tried again at the next request.
    if (picture.isNull())
        picture = design::loadPicture(QLatin1String(files[symbol]));
    return picture;
}
