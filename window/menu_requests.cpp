/*
 * Filters context menu events for the whole application and hands each one that concerns the
 * window to the open callback, with either the window's menu or one merged for an editor.
 * requestMenuByKeyboard() sends a made-up event through the same filter, so both ways in behave
 * alike.
 */
#include "menu_requests.h"

#include "editor_menu.h"
#include "focus_back.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QWidget>

MenuRequests::MenuRequests(QWidget *window, QMenu *items, Open open, QObject *parent)
    : QObject(parent), window(window), items(items), open(std::move(open))
{
    qApp->installEventFilter(this);
}

void MenuRequests::addOwnMenu(QPlainTextEdit *editor)
{
    ownMenus.append(editor);
}

bool MenuRequests::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ContextMenu)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    auto *request = static_cast<QContextMenuEvent *>(event);
    const bool byKeyboard = request->reason() == QContextMenuEvent::Keyboard;
    // A mouse's request comes to the editor's viewport first, a keyboard's to the editor.
    for (QPlainTextEdit *editor : std::as_const(ownMenus))
        if (widget == editor || widget == editor->viewport()) {
            QMenu *menu = editorMenu(editor, request->globalPos(), items->actions());
            // The merged menu is new for each request, so it needs its own hook.
            tellFocusBackAfter(menu, window);
            open(menu, request->globalPos(), byKeyboard);
            request->accept();
            return true;
        }
    // An enabled control's request passes by here and is taken only if it propagates up to the
    // window. The cast gives null for an object that is no widget, hence the check before
    // isEnabled().
    if (widget == window || (widget && !widget->isEnabled() && widget->window() == window)) {
        open(items, request->globalPos(), byKeyboard);
        request->accept();
        return true;
    }
    return false;
}

void requestMenuByKeyboard(QWidget *window)
{
    QWidget *focus = QApplication::focusWidget();
    // With the focus in another window, such as a dialog, the request goes to this window itself.
    if (!focus || focus->window() != window)
        focus = window;
    // Where Qt puts a menu asked for by key: at the focused control's text cursor, or its middle.
    const QPoint pos = focus->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, pos, focus->mapToGlobal(pos));
    // sendEvent() delivers before it returns, so the event can live on the stack.
    QCoreApplication::sendEvent(focus, &request);
}
