/*
 * Judges a window from outside: snapshot() reads the engine's state and the visible widgets into
 * one plain value, and the rule methods compare such values. check() needs no history and tests
 * one moment for consistency, while the after... methods test what a single event changed. Those
 * that take a `before` need it from a snapshot() made ahead of the event, since they take the
 * later one themselves. Each returns at the first broken rule, so later rules may rely on earlier
 * ones having held. Nothing is stored between calls.
 */
#include "window_rules.h"

#include "support/dialog_driver.h"
#include "support/program_texts.h"
#include "support/window_probe.h"

#include "platform/timer.h"
#include "window/Unit1.h"
#include "window/panel.h"

#include "random_texts.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

QRgb background(const QWidget *w)
{
    return w->palette().color(QPalette::Window).rgb();
}

} // namespace

// Resolved against the form's own palette and reduced with rgb(), as background() does, so
// expected and painted colours compare as plain numbers.
QRgb WindowRules::rgbOf(TColor c) const
{
    return toQColor(c, form.palette()).rgb();
}

Snapshot WindowRules::snapshot() const
{
    Snapshot s;
    s.nextStep = form.nextStep();
    s.autoRun = form.isAuto();
    s.x = form.xValue();
    s.timer = form.Timer1->isEnabled();
    s.buttons = buttonRow(form);
    s.screen = screenLines(form);
    s.cell = form.z_x->caption()->text();
    s.cellColor = background(form.z_x);
    // Both lists follow the listing's order, so index i is line i + 1 in check()'s messages.
    for (const QLabel *l : form.ACodeString) {
        s.lineBackgrounds << background(l);
        s.lineColors << l->palette().color(QPalette::Active, QPalette::WindowText).rgb();
    }
    return s;
}

QString WindowRules::check() const
{
    const Snapshot s = snapshot();
    // An open dialog means step 1 is still running, which is why nextStep must still be 1 then.
    const bool inStep = input::openDialog() != nullptr;
    const bool idle = !s.autoRun && s.nextStep == 0;

    if (!QList<int>{0, 1, 2, 10, 20, 70}.contains(s.nextStep))
        return u"NextStep is %1"_s.arg(s.nextStep);
    // Idle is tested first and excludes Auto, so an automatic run at step 0 is still held to the
    // Auto row.
    const QString row = idle ? u"10010"_s : s.autoRun ? u"00101"_s : u"01101"_s;
    if (s.buttons != row)
        return u"buttons %1 where the mode has %2"_s.arg(s.buttons, row);
    if (s.timer && !s.autoRun)
        return u"the timer runs without Auto"_s;
    if (inStep && s.timer)
        return u"the timer runs while the dialog asks"_s;
    // Only a tick moves an automatic run on, so without the timer it would stall; while the dialog
    // asks, the answer does that instead.
    if (!inStep && s.autoRun && !s.timer)
        return u"an automatic run has no timer to go on with"_s;
    if (inStep && s.nextStep != 1)
        return u"the dialog is open at step %1"_s.arg(s.nextStep);

    // The screen holds at most what one run prints, in that order.
    if (s.screen.size() > 3)
        return u"the screen holds %1 lines: %2"_s.arg(s.screen.size()).arg(s.screen.join(u" | "_s));
    for (int i = 0; i < s.screen.size(); ++i) {
        const QString &line = s.screen[i];
        const bool ok = i == 0 ? line.startsWith(Prompt)
                               : (line == Done && i == s.screen.size() - 1) || line == Even || line == Odd;
        if (!ok)
            return u"screen line %1 is %2"_s.arg(i + 1).arg(shown(line));
    }

    // One highlighted line at most, and the one of the statement just performed.
    int highlighted = 0, count = 0;
    // highlighted counts from 1 and stays 0 when no line is yellow, the value expected when idle.
    for (int i = 0; i < s.lineBackgrounds.size(); ++i) {
        if (s.lineBackgrounds[i] == rgbOf(clYellow)) {
            highlighted = i + 1;
            ++count;
        } else if (s.lineBackgrounds[i] != rgbOf(clWhite)) {
            return u"line %1 has background %2"_s.arg(i + 1).arg(s.lineBackgrounds[i], 0, 16);
        }
    }
    if (count > 1)
        return u"%1 lines are highlighted"_s.arg(count);
    // Comparing with 0 also works for negative numbers: -3 % 2 is -1, so -3 is odd.
    const bool even = s.x % 2 == 0;
    // The line of the step performed last, or of step 1 while it asks.
    const int expectedLine = idle ? 0
                             : s.nextStep == 1 ? StepMachine::lineOf(inStep ? 1 : 0)
                             : s.nextStep == 2 ? StepMachine::lineOf(1)
                             : s.nextStep == 70 ? StepMachine::lineOf(even ? 10 : 20)
                                                : StepMachine::lineOf(2);
    // nextStep names the step to come, so the highlight belongs to the one before it. At 70 that
    // was 10 or 20, and only x tells which: x = 4 expects the line of step 10, x = 7 that of step
    // 20.
    if (highlighted != expectedLine)
        return u"line %1 is highlighted at step %2, not line %3"_s.arg(highlighted).arg(s.nextStep).arg(expectedLine);

    // The memory cell.
    if (idle && (s.cell != u"?!"_s || s.cellColor != rgbOf(clInfoBk)))
        return u"the idle cell shows %1 on %2"_s.arg(shown(s.cell)).arg(s.cellColor, 0, 16);
    // Step 1 is left out because x has no confirmed number until it is over. With step 2 next the
    // cell has just been written and is yellow; from then on it carries the read mark.
    if (!idle && s.nextStep >= 2) {
        const TColor mark = s.nextStep == 2 ? clYellow : clReadMark;
        if (s.cell != QString::number(s.x) || s.cellColor != rgbOf(mark))
            return u"the cell shows %1 on %2 at step %3 with x = %4"_s.arg(shown(s.cell))
                .arg(s.cellColor, 0, 16).arg(s.nextStep).arg(s.x);
        if (s.x == StepMachine::NoValue)
            return u"x has no value at step %1"_s.arg(s.nextStep);
    }
    if ((s.nextStep == 10 && !even) || (s.nextStep == 20 && even))
        return u"step %1 follows for x = %2"_s.arg(s.nextStep).arg(s.x);
    return QString();
}

QString WindowRules::afterInput(bool cancelled, std::optional<std::int32_t> value) const
{
    // NoValue is a number the text can spell, yet it must be refused because check() treats it as
    // x being unset.
    const bool shouldAccept = value && *value != StepMachine::NoValue;
    if (cancelled)
        return u"step 1 went on after Cancel, x = %1"_s.arg(form.xValue());
    if (!shouldAccept)
        return u"a text that is no valid number was accepted, x = %1"_s.arg(form.xValue());
    // Dereferencing value is valid here only because the test above has returned for an empty one.
    if (form.xValue() != *value)
        return u"x is %1 where the text means %2"_s.arg(form.xValue()).arg(*value);
    return QString();
}

QString WindowRules::afterStart(bool autoRun) const
{
    const Snapshot s = snapshot();
    // The screen must be the bare prompt, so lines left from an earlier run fail too.
    if (s.nextStep != 1 || s.autoRun != autoRun || s.screen != QStringList{Prompt})
        return u"%1 left step %2, Auto %3, screen %4"_s.arg(autoRun ? u"Auto"_s : u"Start"_s)
            .arg(s.nextStep).arg(s.autoRun).arg(s.screen.join(u" | "_s));
    return QString();
}

QString WindowRules::afterStop(const Snapshot &before) const
{
    const Snapshot s = snapshot();
    // Stop adds one line and keeps x: a screen of prompt and Even must become prompt, Even, Done.
    QStringList expected = before.screen;
    expected << Done;
    if (s.nextStep != 0 || s.autoRun || s.timer || s.screen != expected || s.x != before.x)
        return u"Stop left step %1, Auto %2, timer %3, screen %4"_s.arg(s.nextStep).arg(s.autoRun).arg(s.timer)
            .arg(s.screen.join(u" | "_s));
    for (QRgb c : s.lineColors)
        if (c != rgbOf(clBlack))
            return u"Stop left a listing line coloured %1"_s.arg(c, 0, 16);
    return QString();
}

QString WindowRules::afterPause(const Snapshot &before) const
{
    const Snapshot s = snapshot();
    // Works in both directions, as the mode only has to differ from before. The timer is left to
    // check(), which ties it to the mode.
    if (s.autoRun == before.autoRun || s.nextStep != before.nextStep || s.screen != before.screen)
        return u"Pause did not switch the mode alone"_s;
    return QString();
}

QString WindowRules::afterStep(const Snapshot &before, const QString &what) const
{
    const Snapshot s = snapshot();
    // Taken from x before the step and used only for step 2, when the number is already in.
    const bool even = before.x % 2 == 0;
    // Stays -1 for a step not listed below, which no known step equals, so the comparison fails.
    int expected = -1;
    switch (before.nextStep) {
    case 0: expected = 1; break;
    case 1: expected = 2; break;
    case 2: expected = even ? 10 : 20; break;
    case 10:
    case 20: expected = 70; break;
    case 70: expected = 0; break;
    }
    if (s.nextStep != expected)
        return u"%1 at step %2 led to step %3, not %4"_s.arg(what).arg(before.nextStep).arg(s.nextStep).arg(expected);
    // value() yields an empty text for index -1, so an empty screen is reported instead of read
    // out of bounds.
    if (before.nextStep == 70 && (s.autoRun || s.timer || s.screen.value(s.screen.size() - 1) != Done))
        return u"the run's end left Auto %1, timer %2"_s.arg(s.autoRun).arg(s.timer);
    // Exactly one line may be added, and the earlier ones must be unchanged.
    if ((before.nextStep == 10 || before.nextStep == 20)
        && s.screen != before.screen + QStringList{before.nextStep == 10 ? Even : Odd})
        return u"step %1 printed %2"_s.arg(before.nextStep).arg(s.screen.join(u" | "_s));
    return QString();
}
