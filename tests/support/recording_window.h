#pragma once
// A stand-in window for the engine: it keeps what a real window would show and logs every
// operation in order; the input dialog, once the test lets it, answers from a script.

#include "engine/step_machine.h"

#include <QStringList>
#include <array>

class RecordingWindow : public StepMachine
{
public:
    // Enabled, in the order of Button; as the window starts.
    ButtonRow buttons = IdleButtons;
    int highlighted = 0;
    std::array<TColor, 10> lineColors{};
    QString cell = QStringLiteral("?!");
    int cellMark = 0; // -1 read, 0 idle, 1 written
    QStringList screen;
    bool timer = false;

    // Answers: "ok:<text>", "cancel" or "quit" (the dialog left unanswered, as a closing
    // window leaves it).
    QStringList answers;
    QStringList prefills; // what each dialog showed in its field
    QStringList log;
    bool dialogOpen = false; // asked and not answered yet

    using StepMachine::RunStep;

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
        std::array<TColor, 10> lineColors;
        QString cell;
        int cellMark;
        QStringList screen;
        bool timer;
        bool operator==(const Shown &) const = default;
    };
    Shown shown() const { return {buttons, highlighted, lineColors, cell, cellMark, screen, timer}; }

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
        highlighted = (n >= 1 && n <= 10) ? n : 0;
        // Going back, the steps before the one shown are replayed without telling of them.
        log << QStringLiteral("highlight %1").arg(n) + (replayingEarlierStep() ? QStringLiteral(" again") : QString());
    }
    void SetControlText(Control, const QString &text, bool mark) override
    {
        cell = text;
        log << QStringLiteral("cell %1%2").arg(text, mark ? QStringLiteral(" written") : QString());
        if (mark)
            cellMark = 1;
    }
    void MarkRead(Control) override { cellMark = -1; log << QStringLiteral("read"); }
    void MarkIdle(Control) override { cellMark = 0; log << QStringLiteral("idle"); }
    int codeLineCount() const override { return int(lineColors.size()); }
    void setCodeLineColor(int index, TColor color) override
    {
        lineColors.at(index) = color;
        log << QStringLiteral("color %1 %2").arg(index).arg(color, 6, 16, QLatin1Char('0'));
    }
    void conditionTested(bool holds) override
    {
        log << (holds ? QStringLiteral("condition holds") : QStringLiteral("condition fails"));
    }
    void screenClear() override { screen.clear(); log << QStringLiteral("clear"); }
    void screenAdd(const QString &text) override { screen << text; log << QStringLiteral("add ") + text; }
    int screenCount() const override { return int(screen.size()); }
    QString screenLine(int index) const override { return screen.at(index); }
    void setScreenLine(int index, const QString &text) override
    {
        screen[index] = text;
        log << QStringLiteral("line %1 = %2").arg(index).arg(text);
    }
    void inputQuery(const QString &caption, const QString &prompt, const QString &value) override
    {
        log << QStringLiteral("dialog %1|%2|%3").arg(caption, prompt, value);
        prefills << value;
        dialogOpen = true;
    }
    bool timerEnabled() const override { return timer; }
    void setTimerEnabled(bool on) override
    {
        timer = on;
        log << (on ? QStringLiteral("timer on") : QStringLiteral("timer off"));
    }
    void setButtonEnabled(Button b, bool on) override { buttons.at(int(b)) = on; }
};
