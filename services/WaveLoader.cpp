#include "WaveLoader.h"

#include <algorithm>
#include <exception>
#include <fstream>
#include <system_error>

namespace {

constexpr std::size_t kBlock = 1024;
constexpr char kFiller = ' ';

std::size_t WholeBlocks(std::size_t bytes)
{
    return (bytes + kBlock - 1) / kBlock * kBlock;
}

// Reads to the end of the file as a loop of 1024-byte reads into one buffer would, each read
// appending the whole buffer: a short last read leaves the bytes the buffer held behind it
// (the previous block's, or the filler when there was none) at the end of the clip.
// The reads go straight into the clip in large runs of whole blocks, for speed.
bool ReadBlocks(std::ifstream& in, Clip& clip, std::size_t expectedSize)
{
    // One block more than the measured size, so that the end shows in the first read.
    std::size_t request = WholeBlocks(expectedSize) + kBlock;
    for (;;) {
        const std::size_t start = clip.size();
        clip.resize(start + request);
        in.read(clip.data() + start, static_cast<std::streamsize>(request));
        if (in.bad())
            return false;
        const auto got = static_cast<std::size_t>(in.gcount());
        const std::size_t end = start + got;
        clip.resize(start + WholeBlocks(got));
        const auto behind = clip.begin() + static_cast<std::ptrdiff_t>(end);
        if (end < kBlock)
            std::fill(behind, clip.end(), kFiller);
        else
            std::copy(behind - kBlock, clip.end() - kBlock, behind);
        if (got < request)
            return true;
        // The file grew behind its measured size: go on block after block.
        request = 64 * kBlock;
    }
}

void TrimFiller(Clip& clip)
{
    const auto last = clip.find_last_not_of(kFiller);
    if (last == Clip::npos) {
        clip.clear();
        return;
    }
    clip.erase(last + 1);
    clip.erase(0, clip.find_first_not_of(kFiller));
}

} // namespace

std::string AddBackslash(const std::string& path)
{
    constexpr char separator = static_cast<char>(std::filesystem::path::preferred_separator);
    if (!path.empty() && path.back() == separator)
        return path;
    return path + separator;
}

Clip LoadWave(const std::filesystem::path& programFolder, const std::string& file)
{
    try {
        const std::filesystem::path path = AddBackslash(programFolder.string()) + file;
        std::ifstream in(path, std::ios::binary);
        if (!in.is_open()) {
            std::error_code error;
            if (!std::filesystem::exists(path, error) && !error)
                std::ofstream{path, std::ios::binary};
            return {};
        }
        std::error_code error;
        const auto size = std::filesystem::file_size(path, error);
        Clip clip;
        if (!ReadBlocks(in, clip, error ? 0 : static_cast<std::size_t>(size)))
            return {};
        TrimFiller(clip);
        return clip;
    } catch (const std::exception&) {
        return {};
    }
}
