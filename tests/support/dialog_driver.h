#pragma once
// Answering the program's modal input dialog, which a click opens and leaves open: finding the
// dialog that is open, typing into its field, and DialogDriver, which answers every dialog
// that opens from a script or from a source of answers as the event loop runs. Arm it, click,
// then wait with answered() until the step has gone on. A dialog beyond the script is
// rejected and recorded, so a fault fails the test instead of hanging it.

#include "engine/step_machine.h"

#include <QApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>

namespace input {

// The modal window that is open and shown, if any.
inline QWidget *openDialog()
{
    QWidget *modal = QApplication::activeModalWidget();
    return modal && modal->isVisible() ? modal : nullptr;
}

// Whether any input dialog exists, shown or not yet deleted.
inline bool anyDialog()
{
    const QWidgetList all = QApplication::allWidgets();
    return std::any_of(all.cbegin(), all.cend(), [](const QWidget *w) { return qobject_cast<const QInputDialog *>(w); });
}

// A key pressed and released, with the text it types.
inline void sendKey(QWidget *to, int key, const QString &text = QString(), Qt::KeyboardModifiers mods = {})
{
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(to, &release);
}

// Typed one key per character, whatever the character (a surrogate pair is one key).
inline void type(QLineEdit *edit, const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        sendKey(edit, Qt::Key_unknown, text.mid(i, n));
        i += n - 1;
    }
}

} // namespace input

class DialogDriver : public QObject
{
public:
    // An answer: text typed over the pre-filled (selected) field, then Return; "<accept>"
    // presses Return on the field as it is; "<cancel>" presses Escape.
    explicit DialogDriver(QStringList answers) : answers(std::move(answers)) { start(5); }

    // Answers at once, for as long as it lives, each answer asked of next() as its dialog
    // opens; what the dialogs showed is not kept (a test of memory over many runs uses it).
    explicit DialogDriver(std::function<QString()> next) : next(std::move(next)) { start(0); }

    // What each dialog of a script showed when it opened: its caption, prompt, field and
    // selection.
    struct Seen { QString caption, prompt, text, selected; };
    QList<Seen> seen;
    int unexpected = 0;
    // Runs with the dialog open, before the answer is typed (for screenshots and checks). It
    // may destroy the dialog, with the window that owns it.
    std::function<void(QInputDialog *)> onOpen;

    bool done() const { return answers.isEmpty(); }

    // Lets the event loop run until the engine's step 1 has had its answer and gone on (or no
    // step asks), and the dialogs it showed are deleted. False if that does not come.
    [[nodiscard]] static bool answered(const StepMachine &engine)
    {
        return QTest::qWaitFor([&] { return !engine.isAsking() && !input::anyDialog(); }, 30000);
    }

private:
    void start(int ms)
    {
        timer.setInterval(ms);
        connect(&timer, &QTimer::timeout, this, &DialogDriver::poll);
        timer.start();
    }

    void poll()
    {
        auto *dialog = qobject_cast<QInputDialog *>(input::openDialog());
        if (!dialog || dialog == last)
            return;
        last = dialog;
        auto *edit = dialog->findChild<QLineEdit *>();
        if (!next)
            seen.append({dialog->windowTitle(), dialog->labelText(), edit ? edit->text() : QString(),
                         edit ? edit->selectedText() : QString()});
        if (onOpen) {
            onOpen(dialog);
            if (!last)
                return; // gone, with the window that owns it
        }
        if ((!next && answers.isEmpty()) || !edit) {
            ++unexpected;
            dialog->reject();
            return;
        }
        const QString answer = next ? next() : answers.takeFirst();
        if (answer == u"<cancel>") {
            input::sendKey(edit, Qt::Key_Escape);
        } else if (answer == u"<accept>") {
            input::sendKey(edit, Qt::Key_Return);
        } else {
            input::sendKey(edit, Qt::Key_Delete); // an empty answer must clear the field too
            input::type(edit, answer);
            input::sendKey(edit, Qt::Key_Return);
        }
    }

    QStringList answers;
    std::function<QString()> next;
    QPointer<QInputDialog> last;
    QTimer timer;
};
