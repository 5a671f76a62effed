// Random event sequences on the real window: clicks on any of the five buttons, enabled or
// not, timer ticks, and answers to the input dialog whenever it is open. After every event
// the window must still obey the program's rules.
//
// Clicks go through the window (QTest's QWindow overload), so the modal dialog blocks them
// as it blocks a user. The driver is a chain of queued calls: a click that opens the dialog
// returns only when step 1 is over, and meanwhile the next call of the chain runs inside the
// dialog's own loop and answers it.
//
// The run is reproducible from its seed: IFDEMO_SEED=<n> IFDEMO_EVENTS=<count> replays it
// (IFDEMO_SEED=random picks one). A failure prints the seed and the events.

#include "quiet_platform.h"
#include "reference_conversion.h"
#include "window_probe.h"

#include "platform/tcolor.h"
#include "platform/timer.h"
#include "window/Unit1.h"
#include "window/panel.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <functional>
#include <mutex>
#include <optional>
#include <random>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

const QString Prompt = u"Введите x: "_s;
const QString Even = u"Это четное число"_s;
const QString Odd = u"Это нечетное число"_s;
const QString Done = u"Программа закончена..."_s;

const char *const buttonNames[] = {"Start", "Next", "Stop", "Auto", "Pause"};

// What the user can see and what the engine holds; two equal snapshots mean nothing changed.
struct Snapshot
{
    int nextStep = 0;
    bool autoRun = false;
    int x = 0;
    bool timer = false;
    QString buttons;
    QStringList screen;
    QString cell;
    QRgb cellColor = 0;
    QList<QRgb> lineBackgrounds;
    QList<QRgb> lineColors;

    bool operator==(const Snapshot &) const = default;
};

// A text for the log: blanks and characters that print badly shown as escapes.
QString shown(const QString &text)
{
    QString out;
    for (QChar c : text) {
        if (c.isPrint() && c != u'\\' && c != u'\'')
            out += c;
        else
            out += u"\\u%1"_s.arg(uint(c.unicode()), 4, 16, QChar(u'0'));
    }
    if (out.size() > 60)
        out = out.left(40) + u"...(%1 chars)"_s.arg(text.size());
    return u'\'' + out + u'\'';
}

class Driver : public QObject
{
public:
    Driver(TForm1 &form, quint64 seed, int events) : form(form), rng(seed), target(events)
    {
        buttons = {form.bbStart, form.bbNext, form.bbStop, form.bbAuto, form.bbPauseAuto};
    }

    // Runs the whole sequence; the result is empty when every rule held.
    QString run()
    {
        QTimer::singleShot(0, this, &Driver::pump);
        loop.exec();
        return failure;
    }

    // Or: after the events, at whatever moment that is (the dialog may be open), endAction
    // ends the program; the application's own loop runs meanwhile.
    void start() { QTimer::singleShot(0, this, &Driver::pump); }
    std::function<void()> endAction;
    QString endName;
    bool ended = false;
    bool endedInDialog = false;
    QString failureSoFar() const { return failure; }

    QStringList log;
    int fired = 0;
    // What was tried, for the report.
    int clicksEnabled = 0, clicksDisabled = 0, clicksBlocked = 0, clicksClosing = 0, ticks = 0, dialogs = 0,
        accepted = 0, refused = 0, cancelled = 0, longTexts = 0, runsEnded = 0;

private:
    TForm1 &form;
    std::mt19937_64 rng;
    int target;
    QEventLoop loop;
    QString failure;
    std::array<QPushButton *, 5> buttons{};
    bool busy = false;      // one of our clicks or ticks is still running
    bool answering = false; // an answer to the dialog is being given
    bool finishing = false;
    bool closingClick = false; // a click is being given as the dialog closes

    // The input loop as the rules say it goes on.
    QString expectedPrefill; // the last text confirmed with OK in this step 1
    bool awaitingOutcome = false;
    std::optional<std::int32_t> pendingValue; // the value of the text just confirmed
    bool pendingCancel = false;               // or the dialog was cancelled: it must come again

    quint64 below(quint64 n) { return rng() % n; }
    bool chance(int percent) { return int(below(100)) < percent; }

    QWidget *openDialog() const
    {
        QWidget *modal = QApplication::activeModalWidget();
        return modal && modal->isVisible() ? modal : nullptr;
    }

    void pump()
    {
        if (finishing) {
            // Unwind a step 1 that is still asking: closing the window ends it.
            if (openDialog()) {
                QTimer::singleShot(0, this, &Driver::pump);
                form.close();
            } else if (!busy) {
                if (endAction) {
                    ended = true;
                    form.close(); // the last window: the application's loop ends
                } else {
                    loop.quit();
                }
            } else {
                QTimer::singleShot(1, this, &Driver::pump);
            }
            return;
        }
        if (ended)
            return; // the window is closing: nothing more to do, a hang would show
        QTimer::singleShot(0, this, &Driver::pump); // keeps going inside a dialog's loop too

        QWidget *dialog = openDialog();
        if (dialog && closingClick) {
            // The click has started step 1 again inside the step: end it all.
            fail(u"a click as the dialog closed started step 1 again"_s);
            form.close(); // no dialog may ask again
            dialog->close();
            return;
        }
        if (dialog ? answering : busy)
            return; // within one of our answers, or a dialog has just closed and its step goes on
        if (!dialog && awaitingOutcome && !checkAcceptance())
            return;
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

    void finish(const QString &why)
    {
        if (!why.isEmpty() && failure.isEmpty())
            failure = why;
        finishing = true;
    }

    bool fail(const QString &why)
    {
        finish(why);
        return false;
    }

    // --- Reading the window ---


    static QRgb background(const QWidget *w) { return w->palette().color(QPalette::Window).rgb(); }
    QRgb rgbOf(TColor c) const { return toQColor(c, form.palette()).rgb(); }


    Snapshot snapshot() const
    {
        Snapshot s;
        s.nextStep = form.NextStep;
        s.autoRun = form.Auto;
        s.x = form.x_x;
        s.timer = form.Timer1->isEnabled();
        s.buttons = buttonRow(form);
        s.screen = screenLines(form);
        s.cell = form.z_x->caption()->text();
        s.cellColor = background(form.z_x);
        for (const QLabel *l : form.ACodeString) {
            s.lineBackgrounds << background(l);
            s.lineColors << l->palette().color(QPalette::Active, QPalette::WindowText).rgb();
        }
        return s;
    }

    // --- The rules, checked after every event ---

    bool check(const QString &when)
    {
        const auto broken = [&](const QString &rule) { return fail(rule + u" ("_s + when + u')'); };
        const Snapshot s = snapshot();
        const bool inStep = openDialog() != nullptr;
        const bool idle = !s.autoRun && s.nextStep == 0;

        if (!QList<int>{0, 1, 2, 10, 20, 70}.contains(s.nextStep))
            return broken(u"NextStep is %1"_s.arg(s.nextStep));
        const QString row = idle ? u"10010"_s : s.autoRun ? u"00101"_s : u"01101"_s;
        if (s.buttons != row)
            return broken(u"buttons %1 where the mode has %2"_s.arg(s.buttons, row));
        if (s.timer && !s.autoRun)
            return broken(u"the timer runs without Auto"_s);
        if (inStep && s.timer)
            return broken(u"the timer runs while the dialog asks"_s);
        if (!inStep && s.autoRun && !s.timer)
            return broken(u"an automatic run has no timer to go on with"_s);
        if (inStep && s.nextStep != 1)
            return broken(u"the dialog is open at step %1"_s.arg(s.nextStep));

        // The screen holds at most what one run prints, in that order.
        if (s.screen.size() > 3)
            return broken(u"the screen holds %1 lines: %2"_s.arg(s.screen.size()).arg(s.screen.join(u" | "_s)));
        for (int i = 0; i < s.screen.size(); ++i) {
            const QString &line = s.screen[i];
            const bool ok = i == 0 ? line.startsWith(Prompt)
                                   : (line == Done && i == s.screen.size() - 1) || line == Even || line == Odd;
            if (!ok)
                return broken(u"screen line %1 is %2"_s.arg(i + 1).arg(shown(line)));
        }

        // One highlighted line at most, and the one of the statement just performed.
        int highlighted = 0, count = 0;
        for (int i = 0; i < s.lineBackgrounds.size(); ++i) {
            if (s.lineBackgrounds[i] == rgbOf(clYellow)) {
                highlighted = i + 1;
                ++count;
            } else if (s.lineBackgrounds[i] != rgbOf(clWhite)) {
                return broken(u"line %1 has background %2"_s.arg(i + 1).arg(s.lineBackgrounds[i], 0, 16));
            }
        }
        if (count > 1)
            return broken(u"%1 lines are highlighted"_s.arg(count));
        const bool even = s.x % 2 == 0;
        const int expectedLine = idle ? 0
                                 : s.nextStep == 1 ? (inStep ? 5 : 4)
                                 : s.nextStep == 2 ? 5
                                 : s.nextStep == 70 ? (even ? 7 : 9)
                                                    : 6;
        if (highlighted != expectedLine)
            return broken(u"line %1 is highlighted at step %2, not line %3"_s.arg(highlighted).arg(s.nextStep).arg(expectedLine));

        // The memory cell.
        if (idle && (s.cell != u"?!"_s || s.cellColor != rgbOf(clInfoBk)))
            return broken(u"the idle cell shows %1 on %2"_s.arg(shown(s.cell)).arg(s.cellColor, 0, 16));
        if (!idle && s.nextStep >= 2) {
            const TColor mark = s.nextStep == 2 ? clYellow : TColor(0x80C2FF);
            if (s.cell != QString::number(s.x) || s.cellColor != rgbOf(mark))
                return broken(u"the cell shows %1 on %2 at step %3 with x = %4"_s.arg(shown(s.cell))
                                  .arg(s.cellColor, 0, 16).arg(s.nextStep).arg(s.x));
            if (s.x == StepMachine::NoValue)
                return broken(u"x has no value at step %1"_s.arg(s.nextStep));
        }
        if ((s.nextStep == 10 && !even) || (s.nextStep == 20 && even))
            return broken(u"step %1 follows for x = %2"_s.arg(s.nextStep).arg(s.x));
        return true;
    }

    // After OK: the step goes on exactly when the text is a number other than -32001.
    bool checkAcceptance()
    {
        awaitingOutcome = false;
        const bool shouldAccept = pendingValue && *pendingValue != StepMachine::NoValue;
        if (pendingCancel)
            return fail(u"step 1 went on after Cancel, x = %1"_s.arg(form.x_x));
        if (!shouldAccept)
            return fail(u"a text that is no valid number was accepted, x = %1"_s.arg(form.x_x));
        if (form.x_x != *pendingValue)
            return fail(u"x is %1 where the text means %2"_s.arg(form.x_x).arg(*pendingValue));
        return true;
    }

    // --- Events on the main window ---

    void clickThroughWindow(QPushButton *b)
    {
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          b->mapTo(&form, b->rect().center()));
    }

    void fireOnWindow()
    {
        ++fired;
        const Snapshot before = snapshot();
        const int roll = int(below(100));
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
                    checkStepped(before, u"tick"_s);
            }
            return;
        }
        // Mostly any button; now and then one of the enabled ones, so that runs get far.
        int i = int(below(5));
        if (roll >= 85) {
            QList<int> enabled;
            for (int k = 0; k < 5; ++k)
                if (buttons[k]->isEnabled())
                    enabled << k;
            i = enabled[int(below(enabled.size()))];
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
            if (snapshot() != before)
                fail(u"a click on disabled %1 changed the window"_s.arg(QLatin1String(buttonNames[i])));
            return;
        }
        switch (i) {
        case 0: checkStarted(false); break;
        case 1: checkStepped(before, u"Next"_s); break;
        case 2: checkStopped(before); break;
        case 3: checkStarted(true); break;
        case 4: checkPaused(before); break;
        }
    }

    void startsStep1(const Snapshot &before)
    {
        if (before.nextStep == 1)
            expectedPrefill.clear(); // a new step 1 asks with an empty field
    }

    void checkStarted(bool autoRun)
    {
        const Snapshot s = snapshot();
        if (s.nextStep != 1 || s.autoRun != autoRun || s.screen != QStringList{Prompt})
            fail(u"%1 left step %2, Auto %3, screen %4"_s.arg(autoRun ? u"Auto"_s : u"Start"_s)
                     .arg(s.nextStep).arg(s.autoRun).arg(s.screen.join(u" | "_s)));
    }

    void checkStopped(const Snapshot &before)
    {
        const Snapshot s = snapshot();
        ++runsEnded;
        QStringList expected = before.screen;
        expected << Done;
        if (s.nextStep != 0 || s.autoRun || s.timer || s.screen != expected || s.x != before.x)
            fail(u"Stop left step %1, Auto %2, timer %3, screen %4"_s.arg(s.nextStep).arg(s.autoRun).arg(s.timer)
                     .arg(s.screen.join(u" | "_s)));
        for (QRgb c : s.lineColors)
            if (c != rgbOf(clBlack))
                fail(u"Stop left a listing line coloured %1"_s.arg(c, 0, 16));
    }

    void checkPaused(const Snapshot &before)
    {
        const Snapshot s = snapshot();
        if (s.autoRun == before.autoRun || s.nextStep != before.nextStep || s.screen != before.screen)
            fail(u"Pause did not switch the mode alone"_s);
    }

    // Next and the tick perform the step to come.
    void checkStepped(const Snapshot &before, const QString &what)
    {
        const Snapshot s = snapshot();
        const bool even = before.x % 2 == 0;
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
            fail(u"%1 at step %2 led to step %3, not %4"_s.arg(what).arg(before.nextStep).arg(s.nextStep).arg(expected));
        if (before.nextStep == 70)
            ++runsEnded;
        if (before.nextStep == 70 && (s.autoRun || s.timer || s.screen.value(s.screen.size() - 1) != Done))
            fail(u"the run's end left Auto %1, timer %2"_s.arg(s.autoRun).arg(s.timer));
        if ((before.nextStep == 10 || before.nextStep == 20)
            && s.screen != before.screen + QStringList{before.nextStep == 10 ? Even : Odd})
            fail(u"step %1 printed %2"_s.arg(before.nextStep).arg(s.screen.join(u" | "_s)));
    }

    // --- Answers to the dialog ---

    QString randomNumberText()
    {
        const std::int32_t v = std::int32_t(std::uint32_t(rng()));
        const std::int32_t value = chance(20) ? std::int32_t(below(21)) - 10 : chance(5) ? StepMachine::NoValue : v;
        QString text = QString(int(below(3)), u' ');
        if (chance(50)) {
            if (value < 0)
                text += u'-';
            else if (chance(20))
                text += u'+';
            if (chance(20))
                text += u"00"_s;
            text += QString::number(qAbs(qint64(value)));
        } else {
            const QString prefixes[] = {u"$"_s, u"x"_s, u"X"_s, u"0x"_s, u"0X"_s};
            const bool minus = chance(30);
            const std::uint32_t pattern = minus ? 0u - std::uint32_t(value) : std::uint32_t(value);
            text += (minus ? u"-"_s : u""_s) + prefixes[below(5)];
            QString digits = QString::number(pattern, 16);
            text += chance(50) ? digits.toUpper() : digits;
        }
        return text;
    }

    QString randomText(int length)
    {
        static const QStringList pieces = {
            u" "_s, u" "_s, u"+"_s, u"-"_s, u"$"_s, u"x"_s, u"X"_s, u"0x"_s, u"0"_s, u"1"_s, u"2"_s, u"5"_s,
            u"7"_s, u"9"_s, u"a"_s, u"F"_s, u"g"_s, u"Z"_s, u"."_s, u","_s, u"\u0416"_s, u"\u00a0"_s,
            u"\u0663"_s, u"\uff15"_s, u"\t"_s, u"\u00e9"_s, u"\U0001F600"_s, u"e"_s,
        };
        QString text;
        while (text.size() < length)
            text += pieces[int(below(pieces.size()))];
        return text;
    }

    static void sendKey(QWidget *to, int key, const QString &text = QString(), Qt::KeyboardModifiers mods = {})
    {
        QKeyEvent press(QEvent::KeyPress, key, mods, text);
        QApplication::sendEvent(to, &press);
        QKeyEvent release(QEvent::KeyRelease, key, mods, text);
        QApplication::sendEvent(to, &release);
    }

    // Typed one key per character (a surrogate pair is one key).
    static void type(QLineEdit *edit, const QString &text)
    {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            sendKey(edit, Qt::Key_unknown, text.mid(i, n));
            i += n - 1;
        }
    }

    void answer(QWidget *dialog)
    {
        ++fired;
        ++dialogs;
        answering = true;
        const QPointer<QWidget> guard(dialog);
        auto *edit = dialog->findChild<QLineEdit *>();
        if (!edit || dialog->objectName() != u"InputQuery"_s || !qobject_cast<QDialog *>(dialog)) {
            answering = false;
            fail(u"an unknown modal window is open: %1"_s.arg(dialog->objectName()));
            return;
        }
        if (awaitingOutcome) {
            // The dialog is back: the text must have been refused, and it comes pre-filled.
            awaitingOutcome = false;
            if (!pendingCancel && pendingValue && *pendingValue != StepMachine::NoValue) {
                answering = false;
                fail(u"the valid number %1 was refused"_s.arg(*pendingValue));
                return;
            }
        }
        if (!check(u"with the dialog open"_s)) {
            answering = false;
            return;
        }
        if (edit->maxLength() != 255 || edit->text() != expectedPrefill
            || (!edit->text().isEmpty() && edit->selectedText() != edit->text())) {
            answering = false;
            fail(u"the dialog shows %1 (selected %2, limit %3) where %4 was confirmed last"_s
                     .arg(shown(edit->text()), shown(edit->selectedText())).arg(edit->maxLength())
                     .arg(shown(expectedPrefill)));
            return;
        }

        const int roll = int(below(100));
        bool confirm = true;
        if (roll < 30) {
            const QString t = randomNumberText();
            log << u"type %1, OK"_s.arg(shown(t));
            type(edit, t);
        } else if (roll < 50) {
            const QString t = randomText(1 + int(below(12)));
            log << u"type %1, OK"_s.arg(shown(t));
            type(edit, t);
        } else if (roll < 56) {
            log << u"erase, OK"_s;
            sendKey(edit, Qt::Key_Backspace);
        } else if (roll < 62) {
            log << u"OK on the text shown"_s;
        } else if (roll < 72) {
            log << u"Escape"_s;
            confirm = false;
            ++cancelled;
            sendKey(edit, Qt::Key_Escape);
        } else if (roll < 76) {
            log << u"close the dialog"_s;
            confirm = false;
            ++cancelled;
            dialog->close();
        } else if (roll < 80) {
            // Past the field's limit: only the first 255 characters can be typed.
            const QString t = chance(50) ? QString(250 + int(below(20)), u' ') + randomNumberText()
                                         : randomText(256 + int(below(100)));
            log << u"type %1, OK"_s.arg(shown(t));
            ++longTexts;
            type(edit, t);
            // Characters that are no printable keys (tab, surrogate halves) do not type.
            const bool plain = std::all_of(t.cbegin(), t.cend(), [](QChar c) { return c.isPrint(); });
            if (edit->text().size() > 255 || (plain && edit->text() != t.left(255))) {
                answering = false;
                fail(u"the field took %1 of %2 typed characters"_s.arg(edit->text().size()).arg(t.size()));
                return;
            }
        } else if (roll < 84) {
            const QString t = chance(50) ? randomNumberText() + u'\t' : u"\t"_s + randomNumberText();
            log << u"paste %1, OK"_s.arg(shown(t));
            QGuiApplication::clipboard()->setText(t);
            sendKey(edit, Qt::Key_V, QString(), Qt::ControlModifier);
        } else {
            // A click on the main window, which the dialog blocks as it blocks a user.
            const int i = int(below(5));
            log << u"click %1 under the dialog"_s.arg(QLatin1String(buttonNames[i]));
            ++clicksBlocked;
            const Snapshot before = snapshot();
            clickThroughWindow(buttons[i]);
            if (!guard || !guard->isVisible() || snapshot() != before)
                fail(u"a click under the dialog got through"_s);
            answering = false;
            return;
        }
        if (confirm) {
            const QString text = edit->text();
            sendKey(edit, Qt::Key_Return);
            if (guard && guard->isVisible()) {
                answering = false;
                fail(u"OK did not close the dialog"_s);
                return;
            }
            if (chance(10)) {
                // A click that comes at once, before the dialog's loop has ended (under X, a
                // click queued behind the Return key): step 1 is still going on, so the click
                // must be dropped as one under the open dialog is.
                const int i = int(below(5));
                log << u"click %1 as the dialog closes"_s.arg(QLatin1String(buttonNames[i]));
                ++clicksClosing;
                const Snapshot before = snapshot();
                closingClick = true;
                clickThroughWindow(buttons[i]);
                closingClick = false;
                if (finishing) {
                    answering = false;
                    return;
                }
                if (snapshot() != before || openDialog()) {
                    answering = false;
                    fail(u"a click as the dialog closed acted in the middle of step 1"_s);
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
        } else if (guard && guard->isVisible()) {
            answering = false;
            fail(u"Cancel did not close the dialog"_s);
            return;
        } else {
            pendingCancel = true;
            awaitingOutcome = true;
        }
        answering = false;
    }
};

quint64 seedFromEnvironment(quint64 fixed)
{
    const QByteArray s = qgetenv("IFDEMO_SEED");
    if (s.isEmpty())
        return fixed;
    if (s == "random")
        return std::random_device{}() | (quint64(std::random_device{}()) << 32);
    return s.toULongLong();
}

// A hang or a busy loop never comes back to the test: this ends the process instead, with
// what is needed to replay it.
class Watchdog
{
public:
    Watchdog(int seconds, const QString &what)
        : message(what.toLocal8Bit()), thread([this, seconds] {
              std::unique_lock lock(mutex);
              if (!wake.wait_for(lock, std::chrono::seconds(seconds), [this] { return stop; })) {
                  std::fprintf(stderr, "FAIL: the program did not end (a hang or a busy loop): %s\n",
                               message.constData());
                  std::_Exit(3);
              }
          })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard lock(mutex);
            stop = true;
        }
        wake.notify_one();
        thread.join();
    }

private:
    QByteArray message;
    std::mutex mutex;
    std::condition_variable wake;
    bool stop = false;
    std::thread thread;
};

} // namespace

class RandomEventsTest : public QObject
{
    Q_OBJECT

private slots:
    void randomEvents();
    void endAtRandomMoments_data();
    void endAtRandomMoments();
};

void RandomEventsTest::randomEvents()
{
    const quint64 seed = seedFromEnvironment(20261218);
    const int events = qEnvironmentVariableIsSet("IFDEMO_EVENTS") ? qEnvironmentVariableIntValue("IFDEMO_EVENTS") : 20000;

    const quiet_platform::Scope quiet;

    TForm1 form;
    // The driver gives every tick itself; the real countdown must not add ticks at its own
    // moments, or a seed would not replay.
    form.Timer1->setInterval(24 * 3600 * 1000);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    Driver driver(form, seed, events);
    QElapsedTimer clock;
    clock.start();
    const QString failure = driver.run();
    const qint64 ms = clock.elapsed();

    if (!failure.isEmpty()) {
        const QString file = u"random-events-%1.txt"_s.arg(seed);
        QFile out(file);
        if (out.open(QIODevice::WriteOnly | QIODevice::Text))
            out.write((driver.log.join(u'\n') + u'\n').toUtf8());
        const QStringList last = driver.log.mid(qMax(0, driver.log.size() - 40));
        qWarning().noquote() << u"seed %1, event %2 of %3; replay: IFDEMO_SEED=%1 IFDEMO_EVENTS=%3 %4 randomEvents\n"
                                u"all events in %5; the last ones:\n  %6"_s
                                    .arg(seed).arg(driver.fired).arg(events)
                                    .arg(QCoreApplication::applicationFilePath(), QDir::current().absoluteFilePath(file),
                                         last.join(u"\n  "_s));
        QFAIL(qPrintable(failure));
    }
    qInfo().noquote() << u"seed %1: %2 events in %3 ms: %4 clicks on enabled buttons, %5 on disabled ones, "
                         u"%6 under the dialog, %7 as it closed, %8 ticks; %9 answers (%10 numbers accepted, "
                         u"%11 texts refused, %12 cancelled, %13 past the 255 limit); %14 runs ended"_s
                             .arg(seed).arg(driver.fired).arg(ms).arg(driver.clicksEnabled).arg(driver.clicksDisabled)
                             .arg(driver.clicksBlocked).arg(driver.clicksClosing).arg(driver.ticks).arg(driver.dialogs)
                             .arg(driver.accepted).arg(driver.refused).arg(driver.cancelled).arg(driver.longTexts)
                             .arg(driver.runsEnded);
    QVERIFY(driver.fired >= events);
}

void RandomEventsTest::endAtRandomMoments_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("window closed") << u"close"_s;
    QTest::newRow("application quits") << u"quit"_s;
    QTest::newRow("all windows closed") << u"closeAll"_s;
}

// Random events, then the program is ended at that moment, whatever it is: idle, by hand,
// automatic with the timer on, or with the dialog asking. The application's loop must come
// back with 0, with no dialog left and no step finished on a closing window.
void RandomEventsTest::endAtRandomMoments()
{
    QFETCH(QString, how);
    const quint64 base = seedFromEnvironment(1000);
    const int trials = qEnvironmentVariableIsSet("IFDEMO_TRIALS") ? qEnvironmentVariableIntValue("IFDEMO_TRIALS") : 40;
    const quiet_platform::Scope quiet;

    int inDialog = 0;
    for (int trial = 0; trial < trials; ++trial) {
        const quint64 seed = base + quint64(trial);
        const int moment = 1 + int(std::mt19937_64(~seed)() % 60);
        const QString replay = u"seed %1, ended after %2 events; replay: IFDEMO_SEED=%1 IFDEMO_TRIALS=1 %3 endAtRandomMoments:\"%4\""_s
                                   .arg(seed).arg(moment).arg(QCoreApplication::applicationFilePath(), QString::fromUtf8(QTest::currentDataTag()));

        TForm1 form;
        form.Timer1->setInterval(24 * 3600 * 1000); // the driver gives the ticks
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        Driver driver(form, seed, moment);
        driver.endName = how;
        driver.endAction = [&] {
            if (how == u"close")
                form.close();
            else if (how == u"quit")
                QCoreApplication::quit();
            else
                QApplication::closeAllWindows();
        };
        driver.start();
        int status = -1;
        {
            Watchdog watchdog(10, replay);
            status = QApplication::exec();
        }
        const QString events = driver.log.mid(qMax(0, driver.log.size() - 12)).join(u"\n  "_s);
        const auto why = [&](const QString &what) { return (what + u"\n"_s + replay + u"\n  "_s + events).toLocal8Bit(); };
        QVERIFY2(driver.failureSoFar().isEmpty(), why(driver.failureSoFar()).constData());
        QVERIFY2(driver.ended, why(u"the events did not come to their end"_s).constData());
        QVERIFY2(status == 0, why(u"the application's loop returned %1"_s.arg(status)).constData());
        QVERIFY2(!QApplication::activeModalWidget(), why(u"a dialog is left open"_s).constData());
        QVERIFY2(!form.isVisible(), why(u"the window is still shown"_s).constData());
        QVERIFY2(!form.Timer1->isEnabled(), why(u"the timer still runs"_s).constData());
        if (driver.endedInDialog) {
            ++inDialog;
            // Step 1 ended without touching the window: no value, nothing echoed.
            QVERIFY2(form.NextStep == 1 && form.z_x->caption()->text() == u"?!"_s
                         && form.mOut->document()->blockCount() == 1,
                     why(u"the step went on under the closing window"_s).constData());
        }
    }
    qInfo().noquote() << u"%1 ends at random moments (%2 of them while the dialog asked), from seed %3"_s
                             .arg(trials).arg(inDialog).arg(base);
}

QTEST_MAIN(RandomEventsTest)
#include "tst_random_events.moc"
