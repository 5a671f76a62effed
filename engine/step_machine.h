#pragma once
// The demonstration: which statement of the little Pascal program comes next, the value of x
// and whether the run advances by itself. It changes the window only through the operations
// declared here, so it runs as well against a recording stand-in as against the real window.

#include "platform/tcolor.h"

#include <QString>
#include <array>
#include <cstdint>

class QObject;

class StepMachine
{
public:
    // The five buttons. A row of their states is in this order (Start, Next, Stop, Auto,
    // Pause) wherever they stand: their places on the bar, and so the order Tab goes through
    // them, are the window's alone (window/layout.h).
    enum class Button { bbStart, bbNext, bbStop, bbAuto, bbPauseAuto };
    static constexpr int ButtonCount = int(Button::bbPauseAuto) + 1;
    using ButtonRow = std::array<bool, ButtonCount>; // enabled, in the order of Button
    // The row while no run goes on: as the window starts, and after Stop.
    static constexpr ButtonRow IdleButtons{true, false, false, true, false};
    enum class Control { z_x };
    // What the input dialog came back with.
    enum class DialogResult { Ok, Cancel };

    static constexpr std::int32_t NoValue = -32001;

    // The engine's texts, in the language they are written in: the dialog's caption and prompt
    // and what the program prints. They reach the window as they are written, and the window
    // shows them in the language chosen (the catalogue's context "StepMachine"); the listing's
    // string literals are the same texts.
    static constexpr char CaptionText[] = QT_TRANSLATE_NOOP("StepMachine", "Ввод целого числа");
    //: The prompt, printed on the screen before the typed value (keep the blank at its end);
    //: the listing shows it as write('...').
    static constexpr char PromptText[] = QT_TRANSLATE_NOOP("StepMachine", "Введите x: ");
    static constexpr char EvenText[] = QT_TRANSLATE_NOOP("StepMachine", "Это четное число");
    static constexpr char OddText[] = QT_TRANSLATE_NOOP("StepMachine", "Это нечетное число");
    static constexpr char DoneText[] = QT_TRANSLATE_NOOP("StepMachine", "Программа закончена...");
    // One of them in the language chosen.
    static QString translated(const char *text);

    virtual ~StepMachine() = default;

    // Run control: the five buttons and the timer tick. None of them uses its sender.
    void bbStartClick(QObject *Sender = nullptr);
    void bbNextClick(QObject *Sender = nullptr);
    void bbStopClick(QObject *Sender = nullptr);
    void bbAutoClick(QObject *Sender = nullptr);
    void bbPauseAutoClick(QObject *Sender = nullptr);
    void Timer1Timer(QObject *Sender = nullptr);

    // The answer to step 1's input dialog: on Ok, the text in its field. Step 1 goes on with
    // it, or asks again where the text is no value of x. Only while step 1 asks.
    void inputAnswered(DialogResult reply, const QString &text);
    // Step 1 has asked for x and waits for the answer.
    bool isAsking() const { return asking; }

    // A step back: the window as it was right after the step before the last one performed,
    // so that Next performs that step anew (step 1 asks for x again, from an empty field). In
    // an automatic run it first switches to stepping by hand, as Pause does. It reaches back
    // to the state right after the run began; Stop and the end of a run are not undone.
    void stepBack(QObject *Sender = nullptr);
    bool canStepBack() const { return !asking && performed >= 2; }

    bool Auto = false;
    std::int32_t NextStep = 0;
    std::int32_t x_x = NoValue;

protected:
    void RunStep();
    // Each button enabled or greyed as the row says (the window's as it starts: IdleButtons).
    void setButtons(const ButtonRow &row);

    // Going back, the run is performed again from its start with the answer given, up to the
    // step to show: true while the steps before that one are performed, which a window need
    // not tell of again.
    bool replayingEarlierStep() const { return quiet; }

    // --- What the engine needs of the window ---
    // Line n (1-based) gets the highlight, every other line plain white; 0 only clears.
    virtual void HighlightLine(int n) = 0;
    virtual void SetControlText(Control control, const QString &text, bool mark) = 0;
    virtual void MarkRead(Control control) = 0;
    virtual void MarkIdle(Control control) = 0;
    // The listing: its number of lines and the text colour of line index+1.
    virtual int codeLineCount() const = 0;
    virtual void setCodeLineColor(int index, TColor color) = 0;
    // The test of x has decided: whether the condition holds, so that the then-branch is taken.
    virtual void conditionTested(bool holds) = 0;
    // The screen, line by line. screenAdd is given one of the engine's texts; setScreenLine
    // the line with the typed text added.
    virtual void screenClear() = 0;
    virtual void screenAdd(const QString &text) = 0;
    virtual int screenCount() const = 0;
    virtual QString screenLine(int index) const = 0;
    virtual void setScreenLine(int index, const QString &text) = 0;
    // Opens the modal input dialog, with the engine's caption and prompt and the field
    // pre-filled with value, and returns at once; the window hands its answer to
    // inputAnswered. A window that is closing need not answer at all.
    virtual void inputQuery(const QString &caption, const QString &prompt, const QString &value) = 0;
    virtual bool timerEnabled() const = 0;
    virtual void setTimerEnabled(bool enabled) = 0;
    virtual void setButtonEnabled(Button button, bool enabled) = 0;

private:
    void clearMarks(); // the cell as before x is read, the listing in black
    void replay(int steps);
    void ask();          // step 1's dialog, pre-filled with typed
    void take();         // step 1 with x read from answer
    void stepPerformed(); // counted, and in an automatic run the timer on for the next one

    // The steps performed in this run (step 0 is the first), and the text accepted for x.
    int performed = 0;
    QString answer;
    bool replaying = false; // step 1 takes the answer given instead of asking
    bool quiet = false;

    // Step 1 is waiting for its input dialog, which shows typed, the last text confirmed with
    // OK (empty at first). The window's events still come meanwhile (a test's click, or one
    // queued behind the key that answers the dialog), and must not start a handler in the
    // middle of the step.
    bool asking = false;
    QString typed;
};
