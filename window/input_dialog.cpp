#include "input_dialog.h"

#include "platform/input_query.h"

#include <QCoreApplication>
#include <QEvent>
#include <QInputDialog>

InputDialog::~InputDialog()
{
    closing = true;
    delete dialog.data();
}

void InputDialog::ask(const QString &caption, const QString &prompt, const QString &value)
{
    if (closing)
        return;
    // The step's highlight shows now, not only once the dialog has been built and shown.
    QCoreApplication::sendPostedEvents(window, QEvent::UpdateRequest);
    dialog = InputQuery(window, caption, prompt, value, [this](bool ok, const QString &text) {
        // Closing, the dialog is closed as well, and no answer of it is taken.
        if (!closing)
            answered(ok ? StepMachine::DialogResult::Ok : StepMachine::DialogResult::Cancel, text);
    });
}

void InputDialog::close()
{
    closing = true;
    if (dialog)
        dialog->close();
}
