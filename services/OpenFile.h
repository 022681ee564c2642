#pragma once

#include <cerrno>
#include <utility>

#include <unistd.h>

// A file descriptor closed when it goes out of scope, unless its closing is checked by hand.
class OpenFile
{
public:
    explicit OpenFile(int descriptor) : descriptor_(descriptor) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile()
    {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }
    int get() const { return descriptor_; }
    // Closes now; false when the system reports an error, which network file systems report here.
    // An interrupted close is never made again: on Linux the descriptor is closed all the same,
    // and its number may already be another thread's. Nothing is lost by it, as every file the
    // game writes is flushed before it is closed.
    bool close()
    {
        const int descriptor = std::exchange(descriptor_, -1);
        return ::close(descriptor) == 0 || errno == EINTR;
    }

private:
    int descriptor_;
};
