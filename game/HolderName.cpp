/*
 * An empty typed name alone gives the anonymous word; blanks are kept.
 */
#include "HolderName.h"

std::string holderName(const std::string& typed, const std::string& anonymous)
{
    return typed.empty() ? anonymous : typed;
}
