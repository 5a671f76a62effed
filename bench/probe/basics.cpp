/*
 * Both functions write to stderr; a failure exits with status 1, while a note is flushed at once.
 */
#include "basics.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

[[noreturn]] void fail(const std::string &what)
{
    std::fprintf(stderr, "probe: %s\n", what.c_str());
    std::exit(1);
}

void note(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
    std::fflush(stderr);
}
