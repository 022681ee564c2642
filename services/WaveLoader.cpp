#include "WaveLoader.h"

#include <algorithm>
#include <cstdint>
#include <cerrno>
#include <exception>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::size_t kBlock = 1024;
constexpr char kFiller = ' ';
// Over six minutes of CD-quality sound, and some 500 times the longest clip of the game.
constexpr std::uintmax_t kLargestClip = 64 << 20;

std::size_t wholeBlocks(std::size_t bytes)
{
    return (bytes + kBlock - 1) / kBlock * kBlock;
}

// Reads to the end of the file as a loop of 1024-byte reads into one buffer would, each read
// appending the whole buffer: a short last read leaves the bytes the buffer held behind it
// (the previous block's, or the filler when there was none) at the end of the clip.
// The file is read through its descriptor rather than a file stream, whose code would be the
// only part of the C++ library's streams the game brings into memory.
class ReadOnlyFile
{
public:
    explicit ReadOnlyFile(const std::filesystem::path& path)
        : descriptor_(::open(path.c_str(), O_RDONLY | O_CLOEXEC))
    {
    }
    ~ReadOnlyFile()
    {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    bool isOpen() const { return descriptor_ >= 0; }
    // Reads until the request is filled or the file ends: the bytes read, or -1 on an error.
    std::ptrdiff_t read(char* into, std::size_t request) const
    {
        std::size_t got = 0;
        while (got < request) {
            const ssize_t now = ::read(descriptor_, into + got, request - got);
            if (now == 0)
                break;
            if (now < 0) {
                if (errno == EINTR)
                    continue;
                return -1;
            }
            got += static_cast<std::size_t>(now);
        }
        return static_cast<std::ptrdiff_t>(got);
    }

private:
    int descriptor_;
};

// The reads go straight into the clip in large runs of whole blocks, for speed.
bool readBlocks(const ReadOnlyFile& in, Clip& clip, std::size_t expectedSize)
{
    // One block more than the measured size, so that the end shows in the first read.
    std::size_t request = wholeBlocks(expectedSize) + kBlock;
    for (;;) {
        const std::size_t start = clip.size();
        clip.resize(start + request);
        const std::ptrdiff_t read = in.read(clip.data() + start, request);
        if (read < 0)
            return false;
        const auto got = static_cast<std::size_t>(read);
        const std::size_t end = start + got;
        clip.resize(start + wholeBlocks(got));
        const auto behind = clip.begin() + static_cast<std::ptrdiff_t>(end);
        if (end < kBlock)
            std::fill(behind, clip.end(), kFiller);
        else
            std::copy(behind - kBlock, clip.end() - kBlock, behind);
        if (got < request)
            return true;
        // The file grew behind its measured size: go on block after block, up to the limit.
        if (clip.size() > kLargestClip)
            return false;
        request = 64 * kBlock;
    }
}

void trimFiller(Clip& clip)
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

std::string withTrailingSeparator(const std::string& path)
{
    constexpr char separator = static_cast<char>(std::filesystem::path::preferred_separator);
    if (!path.empty() && path.back() == separator)
        return path;
    return path + separator;
}

Clip loadWave(const std::filesystem::path& programFolder, const std::string& file)
{
    try {
        const std::filesystem::path path = withTrailingSeparator(programFolder.string()) + file;
        std::error_code error;
        const std::filesystem::file_status status = std::filesystem::status(path, error);
        if (status.type() == std::filesystem::file_type::not_found) {
            // Made only where nothing is: not where a link leads (a name that is a link leading
            // nowhere reads as missing), and never over a file that appeared meanwhile.
            const int made = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            if (made >= 0)
                ::close(made);
            return {};
        }
        // Only a regular file of a clip's size is read: a pipe or a device could hold the start-up
        // for ever or fill the memory.
        if (!std::filesystem::is_regular_file(status))
            return {};
        const std::uintmax_t size = std::filesystem::file_size(path, error);
        if (error || size > kLargestClip)
            return {};
        const ReadOnlyFile in(path);
        Clip clip;
        if (!in.isOpen() || !readBlocks(in, clip, static_cast<std::size_t>(size)))
            return {};
        trimFiller(clip);
        return clip;
    } catch (const std::exception&) {
        return {};
    }
}
