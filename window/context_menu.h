#pragma once
// The window's context menu: the actions that have a caption (actions.h), each with its keys,
// then the languages (language_menu.h). It opens on a right click, the Menu key or its own key
// (actions.h) anywhere in the window (menu_requests.h), and shows an item greyed while it
// cannot act. On a control that has a menu of its own (the copy tab's text: Copy, Select
// All), that menu comes first, then the window's items (editor_menu.h).

#include <QList>
#include <QObject>

#include <functional>
#include <utility>

class LanguageMenu;
class MenuRequests;
class QAction;
class QMenu;
class QPlainTextEdit;
class QPoint;
class QWidget;

class ContextMenu : public QObject
{
    Q_OBJECT

public:
    explicit ContextMenu(QWidget *window);

    // An item, and whether it can act now.
    void addItem(QAction *item, std::function<bool()> canAct = {});
    // An action with keys alone (not in the menu), enabled as it can act, refreshed alike.
    void addCondition(QAction *action, std::function<bool()> canAct);

    // The languages, apart from the items.
    void addLanguages();

    // The text editor's own menu first on it, then the window's items.
    void addOwnMenu(QPlainTextEdit *editor);

    // Enables or greys each item (and its keys) as it can act now, and checks the language
    // shown: when the menu opens, and whenever the window's state has changed.
    void refresh();

    QMenu *menu() const { return items; }

private:
    void open(QMenu *menu, const QPoint &globalPos, bool byKeyboard);

    QMenu *items;
    QList<std::pair<QAction *, std::function<bool()>>> conditions;
    LanguageMenu *languages = nullptr;
    MenuRequests *requests;
};
