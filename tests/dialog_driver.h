#pragma once
// Answers the program's modal input dialogs from a script while a click's handler waits in
// the dialog's own loop. Arm it before the click. A dialog beyond the script is rejected and
// recorded, so a fault fails the test instead of hanging it.

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <functional>

class DialogDriver : public QObject
{
public:
    // An answer: text typed over the pre-filled (selected) field, then Return; "<accept>"
    // presses Return on the field as it is; "<cancel>" presses Escape.
    explicit DialogDriver(QStringList answers) : answers(std::move(answers))
    {
        timer.setInterval(5);
        connect(&timer, &QTimer::timeout, this, &DialogDriver::poll);
        timer.start();
    }

    // What each dialog showed when it opened: its caption, prompt, field and selection.
    struct Seen { QString caption, prompt, text, selected; };
    QList<Seen> seen;
    int unexpected = 0;
    // Runs with the dialog open, before the answer is typed (for screenshots and checks).
    std::function<void(QInputDialog *)> onOpen;

    bool done() const { return answers.isEmpty(); }

private:
    void poll()
    {
        auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        if (!dialog || dialog == last || !dialog->isVisible())
            return;
        last = dialog;
        auto *edit = dialog->findChild<QLineEdit *>();
        seen.append({dialog->windowTitle(), dialog->labelText(), edit ? edit->text() : QString(),
                     edit ? edit->selectedText() : QString()});
        if (onOpen) {
            const QPointer<QInputDialog> guard(dialog);
            onOpen(dialog);
            if (!guard)
                return; // gone, with the window that owns it
        }
        if (answers.isEmpty() || !edit) {
            ++unexpected;
            dialog->reject();
            return;
        }
        const QString answer = answers.takeFirst();
        if (answer == u"<cancel>") {
            QTest::keyClick(edit, Qt::Key_Escape);
        } else if (answer == u"<accept>") {
            QTest::keyClick(edit, Qt::Key_Return);
        } else {
            QTest::keyClick(edit, Qt::Key_Delete); // an empty answer must clear the field too
            QTest::keyClicks(edit, answer);
            QTest::keyClick(edit, Qt::Key_Return);
        }
    }

    QStringList answers;
    QPointer<QInputDialog> last;
    QTimer timer;
};
