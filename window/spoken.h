#pragma once
// The sentences a screen reader is told of a step, in the language chosen: the window tells
// them as the engine's events come (Unit1.cpp), and StepFeedback joins a step's into one
// announcement.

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
// A line printed or typed on the screen.
QString onScreen(const QString &text);
// The window has gone a step back (then the step now shown is told, as it was the first time).
QString steppedBack();

} // namespace spoken
