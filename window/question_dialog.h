#pragma once
// A question over the window, for as long as it asks: titled «Вопрос», the question and its
// answers as buttons in the order they are numbered. Application-modal, opened without a loop
// of its own, as step 1's dialog is (input_dialog.h): a click on an answer, or its digit,
// answers; Tab, the arrows, Enter and space choose among the buttons; Esc and the close box
// close it unanswered. Closed with the window, it answers nothing.

#include "engine/step_machine.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class QDialog;
class QWidget;

// The dialog's objectName, by which the window and the tests find it.
inline constexpr char QuestionDialogName[] = "Question";

// The question's texts in the language chosen: its title, the question asked of x, and the
// answers in their order (from 1).
namespace question {
QString title();
QString text(StepMachine::Question q, std::int32_t x);
QStringList answers(StepMachine::Question q);
} // namespace question

class QuestionDialog
{
public:
    // The answer, from 1; 0: closed unanswered.
    using Answered = std::function<void(int choice)>;

    QuestionDialog(QWidget *window, Answered answered) : window(window), answered(std::move(answered)) {}
    // The dialog, if one asks, goes first, while the window is whole.
    ~QuestionDialog();

    // Opens the dialog and returns at once.
    void ask(StepMachine::Question q, std::int32_t x);

    // The window is closing: a question still open closes with it, unanswered and untold.
    void close();

private:
    QWidget *window;
    Answered answered;
    QPointer<QDialog> dialog; // while it asks
    bool closing = false;
};
