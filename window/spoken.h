#pragma once
// The sentences a screen reader is told of a step, in the language chosen: the window tells
// them as the engine's events come (Unit1.cpp), and StepFeedback joins a step's into one
// announcement.

#include "engine/step_machine.h"

#include <QString>

#include <cstdint>

namespace spoken {

// Line n (from 1) is performed; text is the line as the listing shows it.
QString linePerformed(int n, const QString &text);
// x is written, and its new value is value, as the program writes numbers.
QString written(const QString &value);
// x is read, and has the value x.
QString read(std::int32_t x);
// The if's condition holds or not, and so which branch is taken.
QString conditionTested(bool holds);
// With explanations on, the if's condition worked out for x, as the window shows it
// ("x mod 2 = 0 → -3 mod 2 = 0 → -1 = 0 → ложь") and as a screen reader is told it, the
// arrows in words.
QString workedOut(std::int32_t x);
QString workedOutHeard(std::int32_t x);
// With questions on, an answer told: right or wrong, the condition worked out for x, and what
// the wrong answer took the if for.
QString judged(StepMachine::Question q, int choice, bool right, std::int32_t x);
// The right answers of the run, of those that stand.
QString tally(int right, int of);
// A line printed or typed on the screen.
QString onScreen(const QString &text);
// The window has gone a step back (then the step now shown is told, as it was the first time).
QString steppedBack();

} // namespace spoken
