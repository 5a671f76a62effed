#include "context_menu.h"

#include "platform/language.h"

#include <QActionGroup>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QPlainTextEdit>
#include <QShortcut>

ContextMenu::ContextMenu(QWidget *window) : QObject(window), window(window)
{
    window->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(window, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { open(nullptr, this->window->mapToGlobal(pos)); });
    // An editor's request comes in its viewport's coordinates.
    for (QPlainTextEdit *editor : window->findChildren<QPlainTextEdit *>()) {
        editor->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(editor, &QWidget::customContextMenuRequested, this,
                [this, editor](const QPoint &pos) { open(editor, editor->viewport()->mapToGlobal(pos)); });
    }
    // Qt makes a context-menu request of the Menu key only; Shift+F10 is its twin on Windows
    // and on the desktops. It asks the focused control, as the Menu key does.
    auto *shortcut = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), window);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, [this] {
        QWidget *focus = this->window->focusWidget() ? this->window->focusWidget() : this->window;
        const QPoint pos = focus->rect().center();
        QContextMenuEvent request(QContextMenuEvent::Keyboard, pos, focus->mapToGlobal(pos));
        QCoreApplication::sendEvent(focus, &request); // goes up to the window, as Qt's own does
    });
}

void ContextMenu::open(QWidget *over, const QPoint &globalPos)
{
    auto *editor = qobject_cast<QPlainTextEdit *>(over);
    QMenu *menu = editor ? editor->createStandardContextMenu() : new QMenu(window);
    if (editor)
        menu->addSeparator();
    addItems(menu);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    shown = menu;
    menu->popup(globalPos);
}

void ContextMenu::addItems(QMenu *menu)
{
    // The languages, each by its own name, the one shown checked: a choice switches the whole
    // window at once, in the middle of a run too. It is not stored.
    auto *languages = new QActionGroup(menu);
    for (const QString &name : language::available()) {
        QAction *item = menu->addAction(language::nativeName(name), this, [name] { language::set(name); });
        item->setCheckable(true);
        item->setChecked(name == language::current());
        languages->addAction(item);
    }
}
