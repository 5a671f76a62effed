#pragma once
// The one-field input dialog: caption, prompt, a field pre-filled with value and wholly
// selected, OK (Enter) and Cancel (Escape). Application-modal; it lives only while it asks.

#include <QString>

class QWidget;

// The dialog's objectName, by which the window finds it while it asks.
inline constexpr char InputQueryName[] = "InputQuery";

// True and value = the edited text on OK; false and value unchanged on Cancel or close.
bool InputQuery(QWidget *parent, const QString &caption, const QString &prompt, QString &value);
