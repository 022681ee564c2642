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

std::filesystem::path findClipFolder(const std::filesystem::path& programFolder,
                                     const std::filesystem::path& clipsFromProgram)
{
    // The program folder has its links resolved, so ".." steps lead where the file system would.
    const auto installed = (programFolder / clipsFromProgram).lexically_normal();
    std::error_code error;
    if (std::filesystem::is_directory(installed, error))
        return installed;
    return programFolder;
}
