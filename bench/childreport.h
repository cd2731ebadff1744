#pragma once

// What a start-up child tells the runner once its windows are up: the
// monotonic clock (shared with the runner, which noted it just before
// starting the child) and the peak resident size so far.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace Bench
{

inline long long monotonicNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

inline long peakRssKb()
{
    std::FILE *status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    char line[256];
    long kb = -1;
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, "VmHWM:", 6) == 0) {
            kb = std::strtol(line + 6, nullptr, 10);
            break;
        }
    }
    std::fclose(status);
    return kb;
}

// Reports and leaves at once: tearing down is not part of starting.
[[noreturn]] inline void reportAndExit(long long endNs)
{
    std::printf("%lld %ld\n", endNs, peakRssKb());
    std::fflush(stdout);
    std::_Exit(0);
}

} // namespace Bench
