#pragma once

#include <cerrno>

// Makes a system call again for as long as a signal interrupts it (EINTR): a signal that
// arrives during a save is no reason to give the save up.
template<typename Call>
auto retryingInterrupted(Call call)
{
    for (;;) {
        const auto result = call();
        if (result >= 0 || errno != EINTR)
            return result;
    }
}
