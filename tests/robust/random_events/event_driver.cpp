#include "event_driver.h"

#include "support/dialog_driver.h"

#include "reference_conversion.h"

#include "platform/input_query.h"
#include "platform/timer.h"
#include "window/Unit1.h"
#include "window/context_menu.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

const char *const buttonNames[] = {"Start", "Next", "Stop", "Auto", "Pause"};

} // namespace

EventDriver::EventDriver(TForm1 &form, quint64 seed, int events)
    : form(form), rules(form), dice(seed), target(events)
{
    buttons = {form.bbStart, form.bbNext, form.bbStop, form.bbAuto, form.bbPauseAuto};
}

QString EventDriver::run()
{
    QTimer::singleShot(0, this, &EventDriver::pump);
    loop.exec();
    return failure;
}

void EventDriver::start()
{
    QTimer::singleShot(0, this, &EventDriver::pump);
}

void EventDriver::pump()
{
    if (finishing) {
        // Unwind a step 1 that is still asking: closing the window ends it.
        if (input::openDialog()) {
            QTimer::singleShot(0, this, &EventDriver::pump);
            form.close();
        } else if (!busy) {
            if (endAction) {
                ended = true;
                form.close(); // the last window: the application's loop ends
            } else {
                loop.quit();
            }
        } else {
            QTimer::singleShot(1, this, &EventDriver::pump);
        }
        return;
    }
    if (ended)
        return; // the window is closing: nothing more to do, a hang would show
    QTimer::singleShot(0, this, &EventDriver::pump); // keeps going inside a dialog's loop too

    QWidget *dialog = input::openDialog();
    if (dialog ? answering : busy)
        return; // within one of our answers, or one of our events
    if (!dialog && form.isAsking())
        return; // closed as a window, the dialog comes back once that close is over
    if (!dialog && awaitingOutcome && !checkAcceptance())
        return;
    if (!dialog && stepAsking) {
        // Step 1 has had its answer and gone on.
        const auto [before, what] = *std::exchange(stepAsking, std::nullopt);
        stepped(before, what);
        if (finishing)
            return;
    }
    if (!dialog && !check(u"after the event"_s))
        return;
    if (fired >= target) {
        if (endAction) {
            ended = true;
            endedInDialog = dialog != nullptr;
            log << u"end: %1"_s.arg(endName);
            endAction();
            return;
        }
        if (!dialog) {
            finish(QString());
            return;
        }
        // A step 1 still asking is answered to its end.
    }
    if (dialog)
        answer(dialog);
    else
        fireOnWindow();
}

void EventDriver::finish(const QString &why)
{
    if (!why.isEmpty() && failure.isEmpty())
        failure = why;
    finishing = true;
}

bool EventDriver::fail(const QString &why)
{
    finish(why);
    return false;
}

bool EventDriver::holds(const QString &broken)
{
    return broken.isEmpty() || fail(broken);
}

bool EventDriver::check(const QString &when)
{
    const QString broken = rules.check();
    return broken.isEmpty() || fail(broken + u" ("_s + when + u')');
}

// After OK: the step goes on exactly when the text is a number other than -32001.
bool EventDriver::checkAcceptance()
{
    awaitingOutcome = false;
    return holds(rules.afterInput(pendingCancel, pendingValue));
}

// --- Events on the main window ---

void EventDriver::clickThroughWindow(QPushButton *b)
{
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier, b->mapTo(&form, b->rect().center()));
}

void EventDriver::fireOnWindow()
{
    ++fired;
    const Snapshot before = rules.snapshot();
    const int roll = int(dice.below(100));
    // Next and the tick perform the step to come; step 1 once its dialog has been answered
    // (which may come while the click is still being delivered).
    const auto step = [&](const QString &what) {
        if (form.isAsking())
            stepAsking.emplace(before, what);
        else
            stepped(before, what);
    };
    // Start and Auto begin a run anew, with its first step.
    const auto began = [&](bool automatic) {
        shownAfterStep.clear();
        if (holds(rules.afterStart(automatic)))
            ranTo(rules.snapshot());
    };
    if (roll < 6) {
        stepBack(before);
        return;
    }
    if (roll < 25) {
        const bool on = before.timer;
        log << (on ? u"tick"_s : u"tick (timer off: none comes)"_s);
        ++ticks;
        if (on) {
            startsStep1(before);
            busy = true;
            emit form.Timer1->timeout();
            busy = false;
            if (!finishing && !ended)
                step(u"tick"_s);
        }
        return;
    }
    // Mostly any button; now and then one of the enabled ones, so that runs get far.
    int i = int(dice.below(5));
    if (roll >= 85) {
        QList<int> enabled;
        for (int k = 0; k < 5; ++k)
            if (buttons[k]->isEnabled())
                enabled << k;
        i = enabled[int(dice.below(enabled.size()))];
    }
    QPushButton *b = buttons[i];
    const bool on = b->isEnabled();
    log << u"click %1%2"_s.arg(QLatin1String(buttonNames[i]), on ? u""_s : u" (disabled)"_s);
    if (on)
        ++clicksEnabled;
    else
        ++clicksDisabled;
    if (on && i == 1)
        startsStep1(before);
    busy = true;
    clickThroughWindow(b);
    busy = false;
    if (finishing || ended)
        return;
    if (!on) {
        if (rules.snapshot() != before)
            fail(u"a click on disabled %1 changed the window"_s.arg(QLatin1String(buttonNames[i])));
        return;
    }
    switch (i) {
    case 0: began(false); break;
    case 1: step(u"Next"_s); break;
    case 2:
        ++runsEnded;
        shownAfterStep.clear();
        holds(rules.afterStop(before));
        break;
    case 3: began(true); break;
    case 4: holds(rules.afterPause(before)); break;
    }
}

void EventDriver::stepped(const Snapshot &before, const QString &what)
{
    if (before.nextStep == 70)
        ++runsEnded;
    if (holds(rules.afterStep(before, what)))
        ranTo(rules.snapshot());
}

void EventDriver::ranTo(const Snapshot &now)
{
    if (now.nextStep == 0)
        shownAfterStep.clear(); // the run has ended
    else
        shownAfterStep << now;
}

// Back over the last step, where the run has one after its start: the window as it was right
// after the step before, by hand, the timer off. Elsewhere the item is greyed and nothing
// changes.
void EventDriver::stepBack(const Snapshot &before)
{
    ++backs;
    const bool can = shownAfterStep.size() >= 2;
    log << (can ? u"step back"_s : u"step back (greyed: none)"_s);
    if (form.canStepBack() != can) {
        fail(u"the engine %1 go back a step, where the run has had %2 steps"_s
                 .arg(can ? u"cannot"_s : u"can"_s).arg(shownAfterStep.size()));
        return;
    }
    busy = true;
    form.contextMenu->menu()->actions().constFirst()->trigger();
    busy = false;
    Snapshot now = rules.snapshot();
    if (!can) {
        if (now != before)
            fail(u"a greyed step back changed the window"_s);
        return;
    }
    shownAfterStep.removeLast();
    Snapshot expected = shownAfterStep.constLast();
    if (now.buttons != u"01101" || now.timer || now.autoRun)
        fail(u"after a step back: buttons %1, timer %2, Auto %3"_s.arg(now.buttons).arg(now.timer).arg(now.autoRun));
    // What the step undone had changed is shown as before it; x, not shown, is left as it was.
    for (Snapshot *s : {&now, &expected}) {
        s->buttons.clear();
        s->timer = s->autoRun = false;
        s->x = 0;
    }
    if (now != expected)
        fail(u"a step back to step %1 shows [%2] with the cell %3, not [%4] with %5"_s.arg(expected.nextStep)
                 .arg(now.screen.join(u" | "_s), now.cell, expected.screen.join(u" | "_s), expected.cell));
}

void EventDriver::startsStep1(const Snapshot &before)
{
    if (before.nextStep == 1)
        expectedPrefill.clear(); // a new step 1 asks with an empty field
}

// --- Answers to the dialog ---

void EventDriver::answer(QWidget *dialog)
{
    ++fired;
    ++dialogs;
    const QScopedValueRollback<bool> answeringNow(answering, true);
    const QPointer<QWidget> guard(dialog);
    auto *edit = dialog->findChild<QLineEdit *>();
    if (!edit || dialog->objectName() != QLatin1StringView(InputQueryName) || !qobject_cast<QDialog *>(dialog)) {
        fail(u"an unknown modal window is open: %1"_s.arg(dialog->objectName()));
        return;
    }
    if (awaitingOutcome) {
        // The dialog is back: the text must have been refused, and it comes pre-filled.
        awaitingOutcome = false;
        if (!pendingCancel && pendingValue && *pendingValue != StepMachine::NoValue) {
            fail(u"the valid number %1 was refused"_s.arg(*pendingValue));
            return;
        }
    }
    if (!check(u"with the dialog open"_s))
        return;
    if (edit->maxLength() != 255 || edit->text() != expectedPrefill
        || (!edit->text().isEmpty() && edit->selectedText() != edit->text())) {
        fail(u"the dialog shows %1 (selected %2, limit %3) where %4 was confirmed last"_s
                 .arg(shown(edit->text()), shown(edit->selectedText())).arg(edit->maxLength())
                 .arg(shown(expectedPrefill)));
        return;
    }

    const int roll = int(dice.below(100));
    bool confirm = true;
    if (roll < 30) {
        const QString t = randomNumberText(dice);
        log << u"type %1, OK"_s.arg(shown(t));
        input::type(edit, t);
    } else if (roll < 50) {
        const QString t = randomText(dice, 1 + int(dice.below(12)));
        log << u"type %1, OK"_s.arg(shown(t));
        input::type(edit, t);
    } else if (roll < 56) {
        log << u"erase, OK"_s;
        input::sendKey(edit, Qt::Key_Backspace);
    } else if (roll < 62) {
        log << u"OK on the text shown"_s;
    } else if (roll < 72) {
        log << u"Escape"_s;
        confirm = false;
        ++cancelled;
        input::sendKey(edit, Qt::Key_Escape);
    } else if (roll < 76) {
        log << u"close the dialog"_s;
        confirm = false;
        ++cancelled;
        dialog->close();
    } else if (roll < 80) {
        // Past the field's limit: only the first 255 characters can be typed.
        const QString t = dice.chance(50) ? QString(250 + int(dice.below(20)), u' ') + randomNumberText(dice)
                                          : randomText(dice, 256 + int(dice.below(100)));
        log << u"type %1, OK"_s.arg(shown(t));
        ++longTexts;
        input::type(edit, t);
        // Characters that are no printable keys (tab, surrogate halves) do not type.
        const bool plain = std::all_of(t.cbegin(), t.cend(), [](QChar c) { return c.isPrint(); });
        if (edit->text().size() > 255 || (plain && edit->text() != t.left(255))) {
            fail(u"the field took %1 of %2 typed characters"_s.arg(edit->text().size()).arg(t.size()));
            return;
        }
    } else if (roll < 84) {
        const QString t = dice.chance(50) ? randomNumberText(dice) + u'\t' : u"\t"_s + randomNumberText(dice);
        log << u"paste %1, OK"_s.arg(shown(t));
        QGuiApplication::clipboard()->setText(t);
        input::sendKey(edit, Qt::Key_V, QString(), Qt::ControlModifier);
    } else {
        // A click on the main window, which the dialog blocks as it blocks a user.
        const int i = int(dice.below(5));
        log << u"click %1 under the dialog"_s.arg(QLatin1String(buttonNames[i]));
        ++clicksBlocked;
        const Snapshot before = rules.snapshot();
        clickThroughWindow(buttons[i]);
        if (!guard || !guard->isVisible() || rules.snapshot() != before)
            fail(u"a click under the dialog got through"_s);
        return;
    }
    if (!confirm) {
        if (guard && guard->isVisible()) {
            fail(u"Cancel did not close the dialog"_s);
            return;
        }
        pendingCancel = true;
        awaitingOutcome = true;
        return;
    }

    const QString text = edit->text();
    input::sendKey(edit, Qt::Key_Return);
    if (guard && guard->isVisible()) {
        fail(u"OK did not close the dialog"_s);
        return;
    }
    // The answer is taken as its key is handled: step 1 is over, or the dialog is back at once.
    const bool valid = reference::toInt(text).value_or(StepMachine::NoValue) != StepMachine::NoValue;
    if (valid == bool(input::openDialog()) || valid == form.isAsking() || (valid && form.nextStep() != 2)) {
        fail(u"after OK on %1 the dialog is %2, at step %3"_s.arg(shown(text))
                 .arg(input::openDialog() ? u"back"_s : u"gone"_s).arg(form.nextStep()));
        return;
    }
    if (!valid && dice.chance(10)) {
        // A click that comes at once (under X, one queued behind the Return key) finds the
        // dialog back, which blocks it.
        const int i = int(dice.below(5));
        log << u"click %1 as the dialog comes back"_s.arg(QLatin1String(buttonNames[i]));
        ++clicksAtOnce;
        const Snapshot before = rules.snapshot();
        clickThroughWindow(buttons[i]);
        if (finishing)
            return;
        if (rules.snapshot() != before || !input::openDialog()) {
            fail(u"a click as the dialog came back got through"_s);
            return;
        }
    }
    expectedPrefill = text;
    pendingValue = reference::toInt(text);
    pendingCancel = false;
    awaitingOutcome = true;
    if (pendingValue && *pendingValue != StepMachine::NoValue)
        ++accepted;
    else
        ++refused;
}
