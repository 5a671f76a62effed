#pragma once
// Where the window's controls stand, in pixels, as it is designed: the window lays itself out
// with these, and the programs that drive it as a learner would (the benchmark's probe, the
// test of the program under Windows) point at them. Plain numbers, so any program can use them.

namespace layout {

struct Place
{
    int left, top, width, height; // in the control's parent
    constexpr int centerX() const { return left + width / 2; }
    constexpr int centerY() const { return top + height / 2; }
};

// The client area; the tabs fill it.
constexpr int ClientWidth = 906;
constexpr int ClientHeight = 541;

// Each page of the tabs in the client area: at 4,24, with a 4-pixel margin on the other sides.
constexpr int PageLeft = 4;
constexpr int PageTop = 24;
constexpr int PageMargin = 4;
constexpr int PageWidth = ClientWidth - PageLeft - PageMargin;   // 898
constexpr int PageHeight = ClientHeight - PageTop - PageMargin;  // 513

// In the first page: the button bar, and the five buttons in it. Their places alone set the
// order on the bar, left to right, and the keyboard's order (Unit1.cpp follows them).
constexpr Place Panel6{0, 471, PageWidth, 42};
constexpr Place bbStart{0, 1, 81, 40};
constexpr Place bbNext{81, 1, 75, 40};
constexpr Place bbStop{156, 1, 75, 40};
constexpr Place bbAuto{249, 1, 81, 40};
constexpr Place bbPauseAuto{330, 1, 81, 40};
// In the order of the engine's buttons (Start, Next, Stop, Auto, Pause), wherever they stand.
constexpr Place Buttons[] = {bbStart, bbNext, bbStop, bbAuto, bbPauseAuto};
// The credit at the bar's right end, as designed; a wider text grows it to the left.
constexpr Place Label9{715, 25, 180, 13};

// In the first page: the memory panel, the screen's panel in it, and the screen in that.
constexpr Place Panel2{481, 27, 417, 444};
constexpr Place Panel5{1, 177, 415, 266};
constexpr Place mOut{0, 25, 415, 241};

// The centre of a button (an element of Buttons) and of the screen, in the client area.
constexpr int buttonX(const Place &b) { return PageLeft + Panel6.left + b.centerX(); }
constexpr int buttonY(const Place &b) { return PageTop + Panel6.top + b.centerY(); }
constexpr int screenX() { return PageLeft + Panel2.left + Panel5.left + mOut.centerX(); }
constexpr int screenY() { return PageTop + Panel2.top + Panel5.top + mOut.centerY(); }

} // namespace layout
