#pragma once
// What a learner gets back from each handler of the buttons or the timer: one announcement of
// what it did, for a screen reader, and the keyboard's focus where the run goes on.

#include <QStringList>

#include <initializer_list>

class Announcer;
class QWidget;

class StepFeedback
{
public:
    explicit StepFeedback(Announcer *announcer) : announcer(announcer) {}

    // A part of what the handler did, as a screen reader says it.
    void tell(const QString &text) { told << text; }

    // Qt hands the focus of a control being disabled to the next one in the chain at once,
    // while the row of buttons is half set (Start off, Next not yet on: the screen). It
    // waits for settle(): while keepsFocus(), the window moves no focus.
    void setEnabled(QWidget *control, bool enabled);
    bool keepsFocus() const { return keepFocus; }

    // Says all told since the last time in one announcement, its parts as sentences, and
    // gives the focus, if its control is disabled, to the first enabled one of goOn (the
    // last one where none is).
    void settle(QWidget *focus, std::initializer_list<QWidget *> goOn);

private:
    Announcer *announcer;
    QStringList told;
    bool keepFocus = false;
};
