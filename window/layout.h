#pragma once
// Where the window's controls stand and how large they are, in pixels, as it is designed:
// every place and size of the window is here. The window lays itself out with these, and the
// programs that drive it as a learner would (the benchmark's probe, the test of the program
// under Windows) point at them. Plain numbers, so any program can use them.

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
constexpr Place PageControl1{0, 0, ClientWidth, ClientHeight};

// Each page of the tabs in the client area: at 4,24, with a 4-pixel margin on the other sides.
constexpr int PageLeft = 4;
constexpr int PageTop = 24;
constexpr int PageMargin = 4;
constexpr int PageWidth = ClientWidth - PageLeft - PageMargin;   // 898
constexpr int PageHeight = ClientHeight - PageTop - PageMargin;  // 513
// The tabs' frame stands this far outside each page; the tab row over it, as far in from either
// side of the client area, its foot one pixel into the frame.
constexpr int PageFrame = 2;
constexpr int TabRowFoot = PageTop + 1;

// In the first page, top to bottom and left to right: the task bar and its text.
constexpr Place Panel7{0, 0, PageWidth, 27};
constexpr Place Label4{1, 1, 896, 25};

// The listing's panel: the line numbers, a white gutter and the lines, each row as high as
// Windows makes a 24-pixel Tahoma line.
constexpr Place Panel8{0, 27, 481, 444};
constexpr Place NPanel{1, 1, 30, 442};
constexpr Place Panel1{31, 1, 15, 442};
constexpr Place CodePanel{46, 1, 434, 442};
constexpr int CodeRowHeight = 29;

// The memory panel: its heading, "X:" and the memory cell; the screen's panel in it, its
// heading and the screen in that.
constexpr Place Panel2{481, 27, 417, 444};
constexpr Place Label3{4, 2, 411, 23};
constexpr Place Label2{147, 37, 25, 29};
constexpr Place z_x{142, 71, 134, 81};
constexpr Place Panel5{1, 177, 415, 266};
constexpr Place Label8{3, 1, 411, 23};
constexpr Place mOut{0, 25, 415, 241};

// The button bar, and the five buttons in it (their pictures this many pixels square).
constexpr Place Panel6{0, 471, PageWidth, 42};
constexpr Place bbStart{0, 1, 81, 40};
constexpr Place bbNext{81, 1, 75, 40};
constexpr Place bbStop{156, 1, 75, 40};
constexpr Place bbAuto{249, 1, 81, 40};
constexpr Place bbPauseAuto{330, 1, 81, 40};
constexpr int ButtonPicture = 24;
// The credit at the bar's right end, as designed; a wider text grows it to the left.
constexpr Place Label9{715, 25, 180, 13};

// The second page: the program's text to copy, filling it.
constexpr Place Memo1{0, 0, PageWidth, PageHeight};

// With questions or explanations on, the explanation's strip below the tabs, across the window,
// which is then taller by StripHeight: as wide as a page, with the page's margin below it. Its
// text in StripFontPixels (14 pt at the designed 96 dpi is 18.7 pixels), word-wrapped; the
// strip holds the longest of its texts in every language (four lines here) with a line to
// spare, for a platform whose face sets the text wider.
constexpr int StripHeight = 136;
constexpr int StripClientHeight = ClientHeight + StripHeight;
constexpr Place Strip{PageLeft, ClientHeight, PageWidth, StripHeight - PageMargin};
constexpr int StripFontPixels = 19;
constexpr int StripMargin = 6;

// The centre of a button (a place in the bar) and of the screen, in the client area.
constexpr int buttonX(const Place &b) { return PageLeft + Panel6.left + b.centerX(); }
constexpr int buttonY(const Place &b) { return PageTop + Panel6.top + b.centerY(); }
constexpr int screenX() { return PageLeft + Panel2.left + Panel5.left + mOut.centerX(); }
constexpr int screenY() { return PageTop + Panel2.top + Panel5.top + mOut.centerY(); }

} // namespace layout
