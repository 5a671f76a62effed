#include "context_menu.h"

#include "focus_back.h"
#include "language_menu.h"
#include "menu_requests.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

ContextMenu::ContextMenu(QWidget *window) : QObject(window), items(new QMenu(window))
{
    items->setObjectName(QStringLiteral("contextMenu"));
    requests = new MenuRequests(
        window, items,
        [this](QMenu *menu, const QPoint &globalPos, bool byKeyboard) { open(menu, globalPos, byKeyboard); }, this);
    tellFocusBackAfter(items, window);
}

void ContextMenu::addItem(QAction *item, std::function<bool()> canAct)
{
    items->addAction(item);
    addCondition(item, std::move(canAct));
}

void ContextMenu::addCondition(QAction *action, std::function<bool()> canAct)
{
    if (canAct) {
        conditions.append({action, std::move(canAct)});
        refresh();
    }
}

void ContextMenu::addLanguages()
{
    languages = new LanguageMenu(items, this);
    refresh();
}

void ContextMenu::addOwnMenu(QPlainTextEdit *editor)
{
    requests->addOwnMenu(editor);
}

void ContextMenu::refresh()
{
    for (const auto &[action, canAct] : std::as_const(conditions))
        action->setEnabled(canAct());
    if (languages)
        languages->refresh();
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
