#pragma once
// The window's context menu: right click, the Menu key or Shift+F10 anywhere in the window.
// Over the screen and the copy tab's text it comes after the editor's own items (Copy, Select
// All). Its items are made afresh each time it opens, in the language shown at that moment;
// each item is one line of addItems().

#include <QObject>
#include <QMenu>
#include <QPointer>

class QPoint;
class QWidget;

class ContextMenu : public QObject
{
    Q_OBJECT

public:
    explicit ContextMenu(QWidget *window);

    // The menu while it is open, else none.
    QMenu *menu() const { return shown; }

private:
    void open(QWidget *over, const QPoint &globalPos);
    void addItems(QMenu *menu);

    QWidget *window;
    QPointer<QMenu> shown;
};
