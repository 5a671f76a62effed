/*
 * Appends a checkable action per available language to the given menu and keeps each with its
 * language's name, which refresh() compares with the current one.
 */
#include "language_menu.h"

#include "platform/language.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

LanguageMenu::LanguageMenu(QMenu *menu, QObject *parent) : QObject(parent)
{
    menu->addSeparator();
    // A QActionGroup is exclusive by default, so checking one item unchecks the one before.
    auto *group = new QActionGroup(menu);
    for (const QString &name : language::available()) {
        QAction *item = menu->addAction(language::nativeName(name), this, [name] { language::set(name); });
        item->setCheckable(true);
        group->addAction(item);
        languages.append({item, name});
    }
}

void LanguageMenu::refresh()
{
    for (const auto &[action, name] : std::as_const(languages))
        action->setChecked(name == language::current());
}
