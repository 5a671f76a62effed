#pragma once
// What every part of the probe uses: the monotonic clock, and the two ways it speaks (a
// failure ends it; notes of progress go to stderr, the table to stdout).

#include "bench/clock.h"

#include <string>

[[noreturn]] void fail(const std::string &what);

void note(const char *format, ...) __attribute__((format(printf, 1, 2)));
