#pragma once
// A program on the screen: started, its window mapped and first painted, and where its
// client area is.

#include "process.h"
#include "x_server.h"

#include <string>
#include <vector>

constexpr double QuietMs = 30;     // a frame is over once nothing has been painted for this long
constexpr double SettleMs = 500;   // memory is read this long after the first frame
constexpr double TimeoutMs = 20000;

struct Shown
{
    Process process;
    Window window = 0;
    int x = 0, y = 0; // client area on the screen
    double mapped = 0, firstFrame = 0;
};

// Starts the program (with the arguments given) and waits for its window's first frame.
Shown launch(Server &s, const std::string &path, const std::vector<std::string> &arguments = {});
