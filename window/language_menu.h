#pragma once
// The languages in the window's context menu, after a separator, each by its own name, the one
// shown checked: a choice switches the whole window at once, in the middle of a run too. It is
// not stored.

#include <QList>
#include <QObject>
#include <QString>

#include <utility>

class QAction;
class QMenu;

class LanguageMenu : public QObject
{
public:
    LanguageMenu(QMenu *menu, QObject *parent);

    // The language shown checked.
    void refresh();

private:
    QList<std::pair<QAction *, QString>> languages;
};
