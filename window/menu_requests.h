#pragma once
// The requests for a context menu in the window, caught on their way through the application:
// one that no control takes comes up to the window, and one on a disabled control (a greyed
// button) goes no further, so both are caught before. On a text editor with a menu of its own,
// that menu is merged with the window's items (editor_menu.h).

#include <QList>
#include <QObject>

#include <functional>

class QMenu;
class QPlainTextEdit;
class QPoint;
class QWidget;

class MenuRequests : public QObject
{
public:
    // Opens a menu where it was asked for, by the keyboard or not.
    using Open = std::function<void(QMenu *menu, const QPoint &globalPos, bool byKeyboard)>;

    // The window's own menu is items.
    MenuRequests(QWidget *window, QMenu *items, Open open, QObject *parent);

    void addOwnMenu(QPlainTextEdit *editor);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *window;
    QMenu *items;
    Open open;
    QList<QPlainTextEdit *> ownMenus;
};

// Asks for the context menu of the control of window that has the focus (the window where none
// has), as the Menu key does: at its text cursor, or its middle.
void requestMenuByKeyboard(QWidget *window);
