#pragma once
// The demonstration: the little Pascal program it performs, which statement of it comes next,
// the value of x and whether the run advances by itself. It tells the window what happens in
// the program's own terms (a line performed, x written or read, the condition's outcome, a
// text printed or typed) through the operations declared here, and the window decides how that
// looks; so it runs as well against a recording stand-in as against the real window.

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

class QObject;

class StepMachine
{
public:
    // The five buttons. A row of their states is in this order (Start, Next, Stop, Auto,
    // Pause) wherever they stand: their places on the bar, and so the order Tab goes through
    // them, are the window's alone (the rows of Bar, window/bar.h).
    enum class Button { bbStart, bbNext, bbStop, bbAuto, bbPauseAuto };
    static constexpr int ButtonCount = int(Button::bbPauseAuto) + 1;
    using ButtonRow = std::array<bool, ButtonCount>; // enabled, in the order of Button
    // The row while no run goes on: as the window starts, and after Stop.
    static constexpr ButtonRow IdleButtons{true, false, false, true, false};
    enum class Control { z_x }; // the program's variable, x, in its memory cell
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

    // The demonstrated program, its lines numbered from 1 as the listing numbers them.
    enum Line : int {
        ProgramLine = 1, VarLine, BeginLine, WriteLine, ReadLine, IfLine, ThenLine, ElseLine, ElseWriteLine, EndLine
    };
    static constexpr int LineCount = EndLine;
    // The lines of the if statement's branches.
    static constexpr std::array ThenBranch{ThenLine};
    static constexpr std::array ElseBranch{ElseLine, ElseWriteLine};
    // Its text, line by line, exact to the blank, its string literals (the engine's texts) in
    // the language chosen; the keywords stay.
    static QStringList programText();
    // The line that each step performs (the row of the step in Steps, below); 0 for step 70,
    // which performs none, and for a number that is no step.
    static constexpr int lineOf(std::int32_t step)
    {
        const Step *row = stepAt(step);
        return row ? row->line : 0;
    }

    // --- Questions: the learner answers what the program will do (off unless turned on) ---
    // Before step 2 (the if's test): what will the program print? Before step 70 (end.):
    // what happens after the branch?
    enum class Question { Condition, End };
    // The answers to each, numbered from 1 in the order they are offered.
    enum ConditionAnswer : int { PrintsThen = 1, PrintsElse, PrintsBoth, ProgramStops };
    enum EndAnswer : int { ProgramEnds = 1, AsksAgain, OtherBranchRuns };
    static constexpr int answerCount(Question q)
    {
        return q == Question::Condition ? int(ProgramStops) : int(OtherBranchRuns);
    }
    // The condition x mod 2 = 0 worked out for x: the remainder, which has the sign of x as in
    // the program's Pascal (-3 mod 2 = -1; C++'s % truncates the same way), whether the
    // condition holds, and the line of the branch that runs then (ThenLine or ElseWriteLine).
    struct WorkedOut
    {
        std::int32_t x;
        std::int32_t remainder;
        bool holds;
        int line;
        constexpr bool operator==(const WorkedOut &) const = default;
    };
    static constexpr WorkedOut conditionWorkedOut(std::int32_t x)
    {
        const std::int32_t remainder = x % 2;
        const bool holds = remainder == 0;
        return {x, remainder, holds, lineOf(holds ? 10 : 20)};
    }
    // Whether answer choice to question q is right for x: the branch that runs, the end after it.
    static constexpr bool isRightAnswer(Question q, int choice, std::int32_t x)
    {
        if (q == Question::End)
            return choice == ProgramEnds;
        return choice == (conditionWorkedOut(x).holds ? PrintsThen : PrintsElse);
    }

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

    // Whether Next and the timer ask before steps 2 and 70 (off at first). A change counts
    // from the next step on: an open question stays open until it is answered or closed.
    void setQuestions(bool on) { questionsOn = on; }
    bool questions() const { return questionsOn; }
    // With questions on, when Next or the timer would perform step 2 or step 70, the step
    // waits: the engine tells questionAsked and returns, as step 1 does while it asks, and
    // until the question is answered or closed every handler does nothing and an automatic
    // run's timer stays off. Stop, which ends the run as step 70 does, never asks.
    bool isQuestionOpen() const { return questionOpen; }
    // The answer, from 1 to answerCount of the open question (any other is dropped): the
    // step is performed as always and the answer judged after its own operations
    // (answerJudged), and in an automatic run the timer comes on for the next step.
    void questionAnswered(int choice);
    // The question closed unanswered: its step is not performed, and Next asks again. An
    // automatic run is held, as Pause holds it. A window that is closing need not call it.
    void questionClosed();

    // A step back: the window as it was right after the step before the last one performed,
    // so that Next performs that step anew (step 1 asks for x again, from an empty field). In
    // an automatic run it first switches to stepping by hand, as Pause does. It reaches back
    // to the state right after the run began; Stop and the end of a run are not undone.
    void stepBack(QObject *Sender = nullptr);
    // A step back over step 2 takes its answer back (Next asks again); going back to the
    // state right after step 2 keeps it, and tells its verdict again as the step is shown.
    bool canStepBack() const { return !waiting() && performed >= 2; }

    // The state, read here and changed by the handlers alone: whether the run advances by
    // itself (Auto), the step RunStep performs next (NextStep) and the value of x (x_x:
    // NoValue until step 1 takes one; Stop keeps it).
    bool isAuto() const { return Auto; }
    std::int32_t nextStep() const { return NextStep; }
    std::int32_t xValue() const { return x_x; }

protected:
    // Performs step NextStep as its row in Steps says: its line highlighted, then its action.
    void RunStep();
    // Each button enabled or greyed as the row says (the window's as it starts: IdleButtons).
    void setButtons(const ButtonRow &row);

    // Going back, the run is performed again from its start with the answer given, up to the
    // step to show: true while the steps before that one are performed, which a window need
    // not tell of again.
    bool replayingEarlierStep() const { return quiet; }

    // --- What the engine tells the window, in the program's terms; the look is the window's ---
    // Line n of the program (from 1) is performed; 0: none is any more.
    virtual void HighlightLine(int n) = 0;
    // The variable is written: value is its new value, as the program writes numbers.
    virtual void SetControlText(Control control, const QString &value) = 0;
    // The variable is read.
    virtual void MarkRead(Control control) = 0;
    // The variable as before a run: no value given, neither read nor written.
    virtual void MarkIdle(Control control) = 0;
    // The if's condition has been tested: whether it holds, so that the then-branch is taken.
    virtual void conditionTested(bool holds) = 0;
    // No condition tested any more: the run has ended or goes back to its start.
    virtual void conditionCleared() = 0;
    // The screen: cleared; one of the engine's texts printed on a line of its own (as it is
    // written: the window shows it in the language chosen); text typed, after the last line.
    virtual void screenClear() = 0;
    virtual void screenPrint(const char *text) = 0;
    virtual void screenTyped(const QString &text) = 0;
    // Opens the modal input dialog, with two of the engine's texts as its caption and prompt
    // and the field pre-filled with value, and returns at once; the window hands its answer
    // to inputAnswered. A window that is closing need not answer at all.
    virtual void inputQuery(const char *caption, const char *prompt, const QString &value) = 0;
    // With questions on (each only then): question q is asked, before its step, for x as
    // the program holds it (for Question::End the branch performed is conditionWorkedOut(x).line);
    // the window asks and hands the answer to questionAnswered, or questionClosed.
    virtual void questionAsked(Question q, std::int32_t x) = 0;
    // The answer to q, after its step's own operations: choice as given, whether it is right.
    // Going back to the state right after step 2 tells it again, as that step is shown.
    virtual void answerJudged(Question q, int choice, bool right) = 0;
    // The run has ended (step 70, or Stop) with answers: right of the questions answered
    // whose steps stay performed in the run, each by its latest answer. Not told where no
    // answer stands.
    virtual void tallied(int right, int of) = 0;
    virtual bool timerEnabled() const = 0;
    virtual void setTimerEnabled(bool enabled) = 0;
    virtual void setButtonEnabled(Button button, bool enabled) = 0;

private:
    bool Auto = false;
    std::int32_t NextStep = 0;
    std::int32_t x_x = NoValue;

    // The steps, one row each: the number NextStep gives it, the line it performs (0: none)
    // and its action, which sets NextStep to the step that follows. RunStep and lineOf both
    // read this table, so a step is written in one place. An action returns whether the step
    // ends with it: step 1 may wait for its answer (and ends in inputAnswered), step 70 ends
    // the run.
    bool stepWrite();   // write('Введите x: ')
    bool stepRead();    // readln(x): asks for x, or, going back, takes the answer given
    bool stepIf();      // if x mod 2 = 0 then
    bool stepThen();    // writeln('Это четное число')
    bool stepElse();    // writeln('Это нечетное число')
    bool stepEnd();     // Stop, the end's answer judged and the tally
    struct Step
    {
        std::int32_t number;
        int line;
        bool (StepMachine::*perform)();
    };
    static constexpr std::array<Step, 6> Steps{{
        {0, WriteLine, &StepMachine::stepWrite},
        {1, ReadLine, &StepMachine::stepRead},
        {2, IfLine, &StepMachine::stepIf},
        {10, ThenLine, &StepMachine::stepThen},
        {20, ElseWriteLine, &StepMachine::stepElse},
        {70, 0, &StepMachine::stepEnd},
    }};
    static constexpr const Step *stepAt(std::int32_t step)
    {
        for (const Step &row : Steps)
            if (row.number == step)
                return &row;
        return nullptr;
    }

    void clearMarks(); // x and the condition as before a run
    void replay(int steps);
    void ask();          // step 1's dialog, pre-filled with typed
    void take();         // step 1 with x read from answer
    void stepPerformed(); // counted, and in an automatic run the timer on for the next one
    void stop();          // the run ended: Stop's operations, told of the window
    // Questions: whether the step to perform waits for one (and asks it), the verdict of the
    // answer held, the tally of those held; waiting() covers step 1's dialog as well.
    bool asksBefore(std::int32_t step);
    void judge(Question q);
    void tally();
    bool waiting() const { return asking || questionOpen; }

    // The steps performed in this run (step 0 is the first), and the text accepted for x.
    int performed = 0;
    QString answer;
    // Going back (replay): step 1 takes the answer given instead of asking, and quiet is
    // true while the steps before the one to show are performed.
    bool replaying = false;
    bool quiet = false;

    // Step 1 is waiting for its input dialog, which shows typed, the last text confirmed with
    // OK (empty at first). The window's events still come meanwhile (a test's click, or one
    // queued behind the key that answers the dialog), and must not start a handler in the
    // middle of the step.
    bool asking = false;
    QString typed;

    // Questions: whether they are asked, whether one is open (which: openQuestion), and the
    // answer held for each in this run (0: none), which a step back over step 2 takes back.
    bool questionsOn = false;
    bool questionOpen = false;
    Question openQuestion = Question::Condition;
    std::array<int, 2> chosen{}; // by Question
};
