#include "ProgramFolder.h"

#include <system_error>

std::filesystem::path findProgramFolder()
{
    std::error_code error;
    const auto program = std::filesystem::canonical("/proc/self/exe", error);
    if (error)
        return std::filesystem::current_path(error);
    return program.parent_path();
}
