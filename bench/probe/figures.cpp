/*
 * Reduces a set of timings to one number and formats table cells; an empty set gives NAN, which
 * fails every <= or < test and so reads as missed.
 */
#include "figures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

double median(std::vector<double> v)
{
    if (v.empty())
        return NAN;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    // Five sorted values give v[2]; four give the mean of v[1] and v[2].
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double worst(const std::vector<double> &v)
{
    return v.empty() ? NAN : *std::max_element(v.begin(), v.end());
}

double best(const std::vector<double> &v)
{
    return v.empty() ? NAN : *std::min_element(v.begin(), v.end());
}

std::string fmt(const char *format, double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

std::string verdict(bool met)
{
    return met ? "met" : "**missed**";
}
