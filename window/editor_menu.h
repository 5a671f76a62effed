#pragma once
// A text editor's own context menu (Copy, Select All, as Qt makes it for the place asked
// for), then a separator and the window's items; it deletes itself once closed.

#include <QList>

class QAction;
class QMenu;
class QPlainTextEdit;
class QPoint;

QMenu *editorMenu(QPlainTextEdit *editor, const QPoint &globalPos, const QList<QAction *> &windowItems);
