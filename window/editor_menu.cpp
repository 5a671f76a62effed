/*
 * Builds a new menu on each call; it borrows the window's actions without owning them, so its
 * deletion leaves them alive.
 */
#include "editor_menu.h"

#include <QMenu>
#include <QPlainTextEdit>

QMenu *editorMenu(QPlainTextEdit *editor, const QPoint &globalPos, const QList<QAction *> &windowItems)
{
    QMenu *menu = editor->createStandardContextMenu(editor->viewport()->mapFromGlobal(globalPos));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSeparator();
    menu->addActions(windowItems);
    return menu;
}
