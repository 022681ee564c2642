#include "HolderName.h"

std::string HolderName(const std::string& typed)
{
    return typed.empty() ? std::string("Anonyme") : typed;
}
