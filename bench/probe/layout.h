#pragma once
// Where the window's controls are, as it is designed, in pixels of its client area: the probe
// points at them as a learner would. The page sits at 4,24 of the client area, the button bar
// at 0,471 of the page, and each button at its place in the bar.

namespace layout {

constexpr int ClientWidth = 906;
constexpr int ClientHeight = 541;
constexpr int PageLeft = 4;
constexpr int PageTop = 24;
constexpr int BarTop = 471; // of the page

struct Place
{
    int left, top, width, height; // within the button bar
};

// bbStart, bbNext, bbStop, bbAuto, bbPauseAuto.
constexpr Place Buttons[] = {{0, 1, 81, 40}, {81, 1, 75, 40}, {156, 1, 75, 40}, {249, 1, 81, 40}, {330, 1, 81, 40}};

} // namespace layout
