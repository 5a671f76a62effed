#include "step_machine.h"

#include "platform/text_to_int.h"

#include <QCoreApplication>

#include <utility>

using namespace Qt::StringLiterals;

QString StepMachine::translated(const char *text)
{
    return QCoreApplication::translate("StepMachine", text);
}

QStringList StepMachine::programText()
{
    QStringList text{
        u"program lab;"_s,
        u"var x: integer;"_s,
        u"begin"_s,
        u"  write('%1');"_s.arg(translated(PromptText)),
        u"  readln(x);"_s,
        u"  if x mod 2 = 0 then"_s,
        u"    writeln('%1')"_s.arg(translated(EvenText)),
        u"  else "_s,
        u"    writeln('%1');"_s.arg(translated(OddText)),
        u"end."_s,
    };
    Q_ASSERT(text.size() == LineCount);
    return text;
}

void StepMachine::setButtons(const ButtonRow &row)
{
    for (int i = 0; i < ButtonCount; ++i)
        setButtonEnabled(Button(i), row[i]);
}

void StepMachine::RunStep()
{
    const Step *step = stepAt(NextStep);
    if (!step)
        return; // no such step: nothing happens
    if (asksBefore(step->number))
        return; // goes on in questionAnswered
    if (step->line)
        HighlightLine(step->line);
    if ((this->*step->perform)())
        stepPerformed();
}

bool StepMachine::stepWrite()
{
    screenClear();
    screenPrint(PromptText);
    NextStep = 1;
    return true;
}

bool StepMachine::stepRead()
{
    x_x = NoValue;
    if (replaying) { // going back: x as it was given, without asking
        take();
        return true;
    }
    asking = true;
    typed.clear();
    ask();
    return false; // goes on in inputAnswered
}

bool StepMachine::stepIf()
{
    MarkRead(Control::z_x);
    const bool holds = conditionWorkedOut(x_x).holds;
    NextStep = holds ? 10 : 20;
    conditionTested(holds);
    judge(Question::Condition);
    return true;
}

bool StepMachine::stepThen()
{
    screenPrint(EvenText);
    NextStep = 70;
    return true;
}

bool StepMachine::stepElse()
{
    screenPrint(OddText);
    NextStep = 70;
    return true;
}

bool StepMachine::stepEnd()
{
    stop();
    judge(Question::End);
    tally();
    return false; // Stop has switched the timer off and cleared Auto
}

// Steps 2 and 70 wait for their question, when questions are asked and none is answered
// yet; never while a step back replays the run, which takes the answer given.
bool StepMachine::asksBefore(std::int32_t step)
{
    if (!questionsOn || replaying || (step != 2 && step != 70))
        return false;
    const Question q = step == 2 ? Question::Condition : Question::End;
    if (chosen[int(q)] != 0)
        return false; // answered: the step goes on
    questionOpen = true;
    openQuestion = q;
    questionAsked(q, x_x);
    return true;
}

void StepMachine::questionAnswered(int choice)
{
    if (!questionOpen || choice < 1 || choice > answerCount(openQuestion))
        return;
    questionOpen = false;
    chosen[int(openQuestion)] = choice;
    RunStep(); // the step the question waited for, with its answer judged
}

void StepMachine::questionClosed()
{
    if (!questionOpen)
        return;
    questionOpen = false;
    if (Auto)
        bbPauseAutoClick(nullptr); // the run held, so that Next asks again
}

void StepMachine::judge(Question q)
{
    const int choice = chosen[int(q)];
    if (questionsOn && choice != 0)
        answerJudged(q, choice, isRightAnswer(q, choice, x_x));
}

// The run has ended: the answers that stand are counted, told and dropped.
void StepMachine::tally()
{
    int right = 0;
    int of = 0;
    for (Question q : {Question::Condition, Question::End}) {
        if (const int choice = chosen[int(q)]) {
            ++of;
            right += isRightAnswer(q, choice, x_x);
        }
    }
    chosen = {};
    if (questionsOn && of > 0)
        tallied(right, of);
}

void StepMachine::stepPerformed()
{
    ++performed;
    if (Auto)
        setTimerEnabled(true);
}

void StepMachine::ask()
{
    inputQuery(CaptionText, PromptText, typed);
}

void StepMachine::inputAnswered(DialogResult reply, const QString &text)
{
    if (!asking)
        return;
    if (reply == DialogResult::Ok) {
        typed = text;
        x_x = StrToIntDef(text, NoValue);
    }
    if (x_x == NoValue) { // refused or cancelled: asked again at once
        ask();
        return;
    }
    asking = false;
    answer = typed;
    take();
    stepPerformed();
}

void StepMachine::take()
{
    x_x = StrToIntDef(answer, NoValue);
    SetControlText(Control::z_x, IntToStr(x_x));
    screenTyped(answer);
    NextStep = 2;
}

void StepMachine::bbStartClick(QObject *)
{
    if (waiting())
        return; // step 1 or a question is still waiting for its answer
    setButtons({false, true, true, false, true});
    HighlightLine(0);
    Auto = false;
    NextStep = 0;
    performed = 0;
    chosen = {};
    RunStep();
}

void StepMachine::bbNextClick(QObject *)
{
    if (waiting())
        return; // step 1 or a question is still waiting for its answer
    RunStep();
}

void StepMachine::bbAutoClick(QObject *)
{
    if (waiting())
        return; // step 1 or a question is still waiting for its answer
    setButtons({false, false, true, false, true});
    Auto = true;
    NextStep = 0;
    performed = 0;
    chosen = {};
    RunStep(); // step 0, which ends with the timer on, as every step of an automatic run does
}

void StepMachine::bbPauseAutoClick(QObject *)
{
    if (waiting())
        return; // step 1 or a question is still waiting for its answer
    if (Auto) {
        Auto = false;
        if (timerEnabled())
            setTimerEnabled(false);
        setButtonEnabled(Button::bbNext, true);
    } else {
        setButtonEnabled(Button::bbNext, false);
        Auto = true;
        setTimerEnabled(true);
    }
}

void StepMachine::Timer1Timer(QObject *)
{
    if (waiting())
        return; // step 1 or a question is still waiting for its answer
    setTimerEnabled(false);
    RunStep();
}

void StepMachine::bbStopClick(QObject *)
{
    if (waiting())
        return; // step 1 or a question is still waiting for its answer
    stop();
    tally(); // the answers given for the steps performed so far
}

void StepMachine::stop()
{
    setTimerEnabled(false);
    Auto = false;
    NextStep = 0;
    performed = 0;
    HighlightLine(0);
    setButtons(IdleButtons);
    clearMarks();
    screenPrint(DoneText);
}

void StepMachine::clearMarks()
{
    MarkIdle(Control::z_x);
    conditionCleared();
}

void StepMachine::stepBack(QObject *)
{
    if (!canStepBack())
        return; // no run, only its first step done, or step 1 or a question still asking
    if (Auto)
        bbPauseAutoClick(nullptr); // the timer off: no step follows by itself
    replay(performed - 1);
}

// The steps are deterministic, and x is the one input: the window after the first `steps`
// steps of this run is those steps performed again, from the state the run began in, with the
// text accepted for x and the answer given at step 2, which stands only where step 2 is
// performed again. Auto is off, so no step switches the timer on.
void StepMachine::replay(int steps)
{
    HighlightLine(0);
    clearMarks();
    NextStep = 0;
    performed = 0;
    const int condition = std::exchange(chosen[int(Question::Condition)], 0);
    replaying = true;
    for (int i = 0; i < steps; ++i) {
        quiet = i + 1 < steps;
        if (NextStep == 2)
            chosen[int(Question::Condition)] = condition;
        RunStep();
    }
    quiet = false;
    replaying = false;
}
