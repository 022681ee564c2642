#include "HolderName.h"

std::string holderName(const std::string& typed)
{
    return typed.empty() ? std::string("Anonyme") : typed;
}
