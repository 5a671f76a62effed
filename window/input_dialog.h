#pragma once
// Step 1's input dialog over the window, for as long as it asks: opened when the engine asks
// for x, its answer handed on, and closed with the window. Once the window is closing no
// dialog is asked and none is answered: step 1 stays unanswered.

#include "engine/step_machine.h"

#include <QPointer>
#include <QString>

#include <functional>

class QInputDialog;
class QWidget;

class InputDialog
{
public:
    using Answered = std::function<void(StepMachine::DialogResult reply, const QString &text)>;

    InputDialog(QWidget *window, Answered answered) : window(window), answered(std::move(answered)) {}
    // The dialog, if one asks, goes first, while the window is whole.
    ~InputDialog();

    // Opens the dialog, its field pre-filled with value, and returns at once.
    void ask(const QString &caption, const QString &prompt, const QString &value);

    // The window is closing, at any moment: a dialog still asking closes with it.
    void close();
    bool isClosing() const { return closing; }

private:
    QWidget *window;
    Answered answered;
    QPointer<QInputDialog> dialog; // while it asks
    bool closing = false;
};
