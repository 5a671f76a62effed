#include "input_query.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QPixmapCache>
#include <QPointer>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// Knows whether it was closed as a window (its close box, or the program closing its windows)
// rather than answered with a button or a key.
class Dialog : public QInputDialog
{
public:
    using QInputDialog::QInputDialog;
    bool closedAsWindow = false;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        closedAsWindow = true;
        QInputDialog::closeEvent(event);
    }
};

// The dialog's widgets, layouts and text leave the heap in pieces when they are freed, and the
// C library keeps the pages they lay on. Handed back to the system, they do not stay with the
// program for the rest of its life; the next dialog takes fresh ones.
void returnFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

// The dialog is deleted once the answer's event has been dealt with: its own key or button
// handler is still running when it reports the answer.
void dispose(QInputDialog *dialog)
{
    QMetaObject::invokeMethod(
        qApp,
        [dialog = QPointer(dialog)] {
            delete dialog.data(); // gone already if its window was destroyed meanwhile
            // Fusion caches the pictures of the dialog's buttons under keys that differ from
            // one dialog to the next, so each dialog would add its own to the pixmap cache,
            // some 20 KiB a run, up to the cache's 10 MiB. What the window itself needs is
            // simply drawn again.
            QPixmapCache::clear();
            returnFreedMemory();
        },
        Qt::QueuedConnection);
}

} // namespace

QInputDialog *InputQuery(QWidget *parent, const QString &caption, const QString &prompt, const QString &value,
                         InputAnswered answered)
{
    // On the heap: the window that owns it may be destroyed while it asks, and takes its
    // children with it (and the connection below with them).
    auto *dialog = new Dialog(parent);
    dialog->setObjectName(QLatin1StringView(InputQueryName));
    dialog->setWindowTitle(caption);
    dialog->setLabelText(prompt);
    dialog->setInputMode(QInputDialog::TextInput);
    dialog->setTextValue(value);
    if (auto *edit = dialog->findChild<QLineEdit *>()) {
        edit->setMaxLength(255);
        edit->setText(value.left(255));
        edit->selectAll();
    }
    QObject *const context = parent ? static_cast<QObject *>(parent) : qApp;
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, context, value, answered = std::move(answered)](int result) {
        const bool ok = result == QDialog::Accepted;
        const QString text = ok ? dialog->textValue() : value;
        const bool closedAsWindow = dialog->closedAsWindow;
        dispose(dialog);
        if (!closedAsWindow) {
            answered(ok, text); // a dialog asked again shows at once, blocking what comes next
            return;
        }
        // Closed as a window, the answer comes once that close is over: quitting, or closing
        // every window, closes each modal dialog in turn for as long as one is open, and would
        // meet a dialog asked again at once, for ever.
        QMetaObject::invokeMethod(context, [answered, ok, text] { answered(ok, text); }, Qt::QueuedConnection);
    });
    // As open() does, but application-modal: open() makes a dialog modal to its parent only.
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setResult(0);
    dialog->show();
    return dialog;
}
