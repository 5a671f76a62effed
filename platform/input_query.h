#pragma once
// The one-field input dialog: caption, prompt, a field pre-filled with value and wholly
// selected, OK (Enter) and Cancel (Escape). Application-modal. It is opened and the call
// returns at once; the answer comes later, and the dialog lives only until it has come.

#include <QString>

#include <functional>

class QInputDialog;
class QWidget;

// The dialog's objectName, by which the window finds it while it asks.
inline constexpr char InputQueryName[] = "InputQuery";

// Called once the dialog is answered: true and the edited text on OK, false and value as it
// was on Cancel or close; as the answer's key or button is handled, or, where the dialog was
// closed as a window, once that close is over. A dialog destroyed before it is answered (with
// the window that owns it) calls nothing, nor does one whose parent is destroyed before the
// answer comes.
using InputAnswered = std::function<void(bool ok, const QString &text)>;

// Opens the dialog over parent and returns it, open.
QInputDialog *InputQuery(QWidget *parent, const QString &caption, const QString &prompt, const QString &value,
                         InputAnswered answered);
