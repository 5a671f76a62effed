#include "context_menu.h"

#include "platform/language.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QWidget>

ContextMenu::ContextMenu(QWidget *window) : QObject(window), window(window), items(new QMenu(window))
{
    items->setObjectName(QStringLiteral("contextMenu"));
    // A context menu event that no control takes comes up to the window; one on a disabled
    // control (a greyed button) goes no further, so both are caught on their way.
    qApp->installEventFilter(this);
    // The Menu key makes a context menu event on every platform, Shift+F10 only on Windows: here
    // it makes one on all, for the control that has the focus, as the Menu key does.
    auto *shiftF10 = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), window);
    shiftF10->setContext(Qt::WindowShortcut);
    connect(shiftF10, &QShortcut::activated, this, &ContextMenu::openFromKeyboard);
    // The menu gone, the focus is where it was, and a screen reader is told so (Qt tells it
    // nothing of a focus that comes back from a menu, and Orca would then take the menu's
    // item, opened again, for the one it is on already, and say nothing).
    connect(items, &QMenu::aboutToHide, this, &ContextMenu::focusBack);
}

void ContextMenu::focusBack()
{
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (QWidget *focus = QApplication::focusWidget(); focus && focus->window() == this->window) {
                QAccessibleEvent back(focus, QAccessible::Focus);
                QAccessible::updateAccessibility(&back);
            }
        },
        Qt::QueuedConnection);
}

QAction *ContextMenu::addItem(const QString &caption, const QList<QKeySequence> &keys, QWidget *keysScope,
                              const std::function<void()> &act, std::function<bool()> canAct)
{
    auto *action = new QAction(caption, items);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    action->setShortcutVisibleInContextMenu(true);
    connect(action, &QAction::triggered, this, act);
    if (keysScope)
        keysScope->addAction(action);
    items->addAction(action);
    if (canAct) {
        conditions.append({action, std::move(canAct)});
        refresh();
    }
    return action;
}

void ContextMenu::addLanguages()
{
    items->addSeparator();
    auto *group = new QActionGroup(items);
    for (const QString &name : language::available()) {
        QAction *item = items->addAction(language::nativeName(name), this, [name] { language::set(name); });
        item->setCheckable(true);
        group->addAction(item);
        languages.append({item, name});
    }
    refresh();
}

void ContextMenu::addOwnMenu(QPlainTextEdit *editor)
{
    ownMenus.append(editor);
}

void ContextMenu::refresh()
{
    for (const auto &[action, canAct] : std::as_const(conditions))
        action->setEnabled(canAct());
    for (const auto &[action, name] : std::as_const(languages))
        action->setChecked(name == language::current());
}

bool ContextMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ContextMenu)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    auto *request = static_cast<QContextMenuEvent *>(event);
    const bool byKeyboard = request->reason() == QContextMenuEvent::Keyboard;
    // A mouse's request comes to the editor's viewport first, a keyboard's to the editor.
    for (QPlainTextEdit *editor : std::as_const(ownMenus))
        if (widget == editor || widget == editor->viewport()) {
            QMenu *menu = editor->createStandardContextMenu(editor->viewport()->mapFromGlobal(request->globalPos()));
            menu->setAttribute(Qt::WA_DeleteOnClose);
            connect(menu, &QMenu::aboutToHide, this, &ContextMenu::focusBack);
            menu->addSeparator();
            menu->addActions(items->actions());
            open(menu, request->globalPos(), byKeyboard);
            request->accept();
            return true;
        }
    if (widget == window || (widget && !widget->isEnabled() && widget->window() == window)) {
        open(items, request->globalPos(), byKeyboard);
        request->accept();
        return true;
    }
    return false;
}

void ContextMenu::openFromKeyboard()
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus || focus->window() != window)
        focus = window;
    // Where Qt puts a menu asked for by key: at the focused control's text cursor, or its middle.
    const QPoint pos = focus->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, pos, focus->mapToGlobal(pos));
    QCoreApplication::sendEvent(focus, &request);
}

void ContextMenu::open(QMenu *menu, const QPoint &globalPos, bool byKeyboard)
{
    refresh();
    menu->popup(globalPos);
    // Asked for by key, the menu has its first item that can act selected, so Enter performs it
    // and a screen reader says it; where none can, the first one, which it says is greyed.
    if (!byKeyboard)
        return;
    QAction *first = nullptr;
    for (QAction *action : menu->actions())
        if (!action->isSeparator() && (!first || (action->isEnabled() && !first->isEnabled())))
            first = action;
    menu->setActiveAction(first);
}
