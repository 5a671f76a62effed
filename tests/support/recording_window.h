#pragma once
// A stand-in window for the engine: it keeps what the engine has told, in the program's terms
// (the line performed, x's value and whether it is read, the condition's outcome, the screen's
// lines as printed and typed, the questions asked and the verdicts), and logs every operation
// in order; the input dialog, once the test lets it, answers from a script.

#include "engine/step_machine.h"

#include <QStringList>

class RecordingWindow : public StepMachine
{
public:
    enum class Cell { Idle, Read, Written };
    enum class Condition { Untested, Holds, Fails };

    // Enabled, in the order of Button; as the window starts.
    ButtonRow buttons = IdleButtons;
    int highlighted = 0;
    QString cell; // x's value as last written; empty while idle
    Cell cellMark = Cell::Idle;
    Condition condition = Condition::Untested;
    QStringList screen; // the engine's texts as written, what was typed after them
    bool timer = false;

    // Answers: "ok:<text>", "cancel" or "quit" (the dialog left unanswered, as a closing
    // window leaves it).
    QStringList answers;
    QStringList prefills; // what each dialog showed in its field
    QStringList log;
    bool dialogOpen = false; // asked and not answered yet
    // The questions asked: "condition -3", "end 7" (the question, x); the last one is the open
    // one while isQuestionOpen().
    QStringList questionsAsked;

    // Answers the open dialog from the script, and each one that follows, until none is open.
    // Running out of answers leaves the dialog open and is logged.
    void answerDialogs()
    {
        while (dialogOpen) {
            if (answers.isEmpty() || prefills.size() > 50) {
                log << QStringLiteral("no answer left");
                return;
            }
            const QString a = answers.takeFirst();
            if (a == u"quit")
                return;
            dialogOpen = false;
            if (a == u"cancel")
                inputAnswered(DialogResult::Cancel, {});
            else
                inputAnswered(DialogResult::Ok, a.mid(3));
        }
    }
    // Next and a tick, with step 1's dialog answered.
    void next() { bbNextClick(); answerDialogs(); }
    void tick() { Timer1Timer(); answerDialogs(); }

    // What the window shows, for comparing one moment with another.
    struct Shown
    {
        ButtonRow buttons;
        int highlighted;
        QString cell;
        Cell cellMark;
        Condition condition;
        QStringList screen;
        bool timer;
        bool operator==(const Shown &) const = default;
    };
    Shown shown() const { return {buttons, highlighted, cell, cellMark, condition, screen, timer}; }

    // A row of buttons as 1 (enabled) and 0, in the order of Button.
    static QString spelled(const ButtonRow &row)
    {
        QString text;
        for (bool on : row)
            text += on ? u'1' : u'0';
        return text;
    }
    QString buttonRow() const { return spelled(buttons); }

protected:
    void HighlightLine(int n) override
    {
        highlighted = (n >= 1 && n <= LineCount) ? n : 0;
        // Going back, the steps before the one shown are replayed without telling of them.
        log << QStringLiteral("highlight %1").arg(n) + (replayingEarlierStep() ? QStringLiteral(" again") : QString());
    }
    void SetControlText(Control, const QString &value) override
    {
        cell = value;
        cellMark = Cell::Written;
        log << QStringLiteral("write ") + value;
    }
    void MarkRead(Control) override { cellMark = Cell::Read; log << QStringLiteral("read"); }
    void MarkIdle(Control) override
    {
        cell.clear();
        cellMark = Cell::Idle;
        log << QStringLiteral("idle");
    }
    void conditionTested(bool holds) override
    {
        condition = holds ? Condition::Holds : Condition::Fails;
        log << (holds ? QStringLiteral("condition holds") : QStringLiteral("condition fails"));
    }
    void conditionCleared() override
    {
        condition = Condition::Untested;
        log << QStringLiteral("condition cleared");
    }
    void screenClear() override { screen.clear(); log << QStringLiteral("clear"); }
    void screenPrint(const char *text) override
    {
        screen << QString::fromUtf8(text);
        log << QStringLiteral("print ") + screen.constLast();
    }
    void screenTyped(const QString &text) override
    {
        if (screen.isEmpty())
            screen << QString();
        screen.last() += text;
        log << QStringLiteral("type ") + text;
    }
    void inputQuery(const char *caption, const char *prompt, const QString &value) override
    {
        log << QStringLiteral("dialog %1|%2|%3").arg(QString::fromUtf8(caption), QString::fromUtf8(prompt), value);
        prefills << value;
        dialogOpen = true;
    }
    static QString named(Question q)
    {
        return q == Question::Condition ? QStringLiteral("condition") : QStringLiteral("end");
    }
    void questionAsked(Question q, std::int32_t x) override
    {
        questionsAsked << named(q) + u' ' + QString::number(x);
        log << QStringLiteral("question ") + questionsAsked.constLast();
    }
    void answerJudged(Question q, int choice, bool right) override
    {
        log << QStringLiteral("judged %1 %2 %3").arg(named(q)).arg(choice).arg(right ? u"right" : u"wrong");
    }
    void tallied(int right, int of) override { log << QStringLiteral("tallied %1 of %2").arg(right).arg(of); }
    bool timerEnabled() const override { return timer; }
    void setTimerEnabled(bool on) override
    {
        timer = on;
        log << (on ? QStringLiteral("timer on") : QStringLiteral("timer off"));
    }
    void setButtonEnabled(Button b, bool on) override { buttons.at(int(b)) = on; }
};
