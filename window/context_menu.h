#pragma once
// The window's context menu: what the program offers beyond the designed window, each item
// with its keys, and the languages. It opens on a right click, the Menu key or Shift+F10
// anywhere in the window, and shows an item greyed while it cannot act. On a control that has
// a menu of its own (the copy tab's text: Copy, Select All), that menu comes first, then the
// window's items.

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <utility>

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

    // An item: its caption, its keys (the first one shown beside it) acting while the focus is
    // within keysScope, what it does, and whether it can act now.
    QAction *addItem(const QString &caption, const QList<QKeySequence> &keys, QWidget *keysScope,
                     const std::function<void()> &act, std::function<bool()> canAct = {});

    // The languages, each by its own name, the one shown checked: a choice switches the whole
    // window at once, in the middle of a run too. It is not stored.
    void addLanguages();

    // The text editor's own menu first on it, then the window's items.
    void addOwnMenu(QPlainTextEdit *editor);

    // Enables or greys each item (and its keys) as it can act now: when the menu opens, and
    // whenever the window's state has changed.
    void refresh();

    QMenu *menu() const { return items; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void open(QMenu *menu, const QPoint &globalPos, bool byKeyboard);
    void openFromKeyboard();
    void focusBack();

    QWidget *window;
    QMenu *items;
    QList<std::pair<QAction *, std::function<bool()>>> conditions;
    QList<std::pair<QAction *, QString>> languages;
    QList<QPlainTextEdit *> ownMenus;
};
