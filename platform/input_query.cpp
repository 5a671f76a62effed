#include "input_query.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QPixmapCache>
#include <QPointer>

#ifdef Q_OS_WASM
#include "web_page.h"
#endif

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// The dialog's widgets, layouts and text leave the heap in pieces when they are freed, and the
// C library keeps the pages they lay on. Handed back to the system, they do not stay with the
// program for the rest of its life; the next dialog takes fresh ones.
void returnFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace

bool InputQuery(QWidget *parent, const QString &caption, const QString &prompt, QString &value)
{
    // On the heap and guarded: the window that owns it may be destroyed while it asks, and
    // takes its children with it.
    const QPointer<QInputDialog> dialog = new QInputDialog(parent);
    dialog->setObjectName(QLatin1StringView(InputQueryName));
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setWindowTitle(caption);
    dialog->setLabelText(prompt);
    dialog->setInputMode(QInputDialog::TextInput);
    dialog->setTextValue(value);
    if (auto *edit = dialog->findChild<QLineEdit *>()) {
        edit->setMaxLength(255);
        edit->setText(value.left(255));
        edit->selectAll();
    }
#ifdef Q_OS_WASM
    web_page::focusInput();
#endif
    const int result = dialog->exec();
    // Fusion caches the pictures of the dialog's buttons under keys that differ from one
    // dialog to the next, so each dialog would add its own to the pixmap cache, some 20 KiB a
    // run, up to the cache's 10 MiB. What the window itself needs is simply drawn again.
    QPixmapCache::clear();
    if (!dialog)
        return false; // gone with its window
    const bool ok = result == QDialog::Accepted;
    if (ok)
        value = dialog->textValue();
    delete dialog;
    returnFreedMemory();
    return ok;
}
