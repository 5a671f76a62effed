#pragma once
// The benchmark's clock, in the probe and in the in-process harness alike.

#include <ctime>

// Now, in ms on the monotonic clock.
inline double nowMs()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}
