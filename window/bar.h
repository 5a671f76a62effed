#pragma once
// The button bar as the window is designed: one row per button, in the order they stand on
// the bar, left to right, which is the order Tab goes through them. TForm1 makes each button
// from its row (its field, objectName, caption, picture and place) and connects its click to
// the row's handler; the row's engine button is the one the engine enables or greys through it.

#include "Unit1.h"
#include "layout.h"

#include <algorithm>
#include <iterator>

class QPushButton;

struct BarButton
{
    QPushButton *TForm1::*field;
    const char *name; // its objectName, as the field is named
    const char *caption;
    const char *picture; // resources/<picture>.bmp, and <picture>@2x.bmp
    layout::Place place; // in the bar, Panel6
    StepMachine::Button button;
    void (StepMachine::*handler)(QObject *Sender);
};

inline constexpr BarButton Bar[] = {
    {&TForm1::bbStart, "bbStart", "Start", "start", layout::bbStart, StepMachine::Button::bbStart,
     &StepMachine::bbStartClick},
    {&TForm1::bbNext, "bbNext", "Next", "next", layout::bbNext, StepMachine::Button::bbNext, &StepMachine::bbNextClick},
    {&TForm1::bbStop, "bbStop", "Stop", "stop", layout::bbStop, StepMachine::Button::bbStop, &StepMachine::bbStopClick},
    {&TForm1::bbAuto, "bbAuto", "Auto", "auto", layout::bbAuto, StepMachine::Button::bbAuto, &StepMachine::bbAutoClick},
    {&TForm1::bbPauseAuto, "bbPauseAuto", "Pause", "pause", layout::bbPauseAuto, StepMachine::Button::bbPauseAuto,
     &StepMachine::bbPauseAutoClick},
};

// Each of the engine's buttons once, and the rows left to right.
static_assert(std::size(Bar) == StepMachine::ButtonCount);
static_assert(std::ranges::all_of(Bar, [](const BarButton &row) {
    return std::ranges::count(Bar, row.button, &BarButton::button) == 1;
}));
static_assert(std::ranges::is_sorted(Bar, {}, [](const BarButton &row) { return row.place.left; }));
