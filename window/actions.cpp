/*
 * Builds the window's QActions from the rows of WindowActions and captions them by the tab shown.
 * The form's contextMenu and TabSheet1 must exist before makeActions() runs. Actions and rows are
 * paired by index, so the list returned must keep the table's order.
 */
#include "actions.h"

#include "context_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>

QList<QAction *> makeActions(TForm1 &form)
{
    QList<QAction *> actions;
    for (const WindowAction &row : WindowActions) {
        auto *action = new QAction(&form);
        action->setObjectName(QLatin1StringView(row.name));
        QList<QKeySequence> keys;
        for (QKeyCombination key : row.keys)
            if (key.key() != Qt::Key_unknown)
                keys << QKeySequence(key);
        action->setShortcuts(keys);
        action->setShortcutContext(row.context);
        action->setShortcutVisibleInContextMenu(true);
        if (row.checked) {
            action->setCheckable(true);
            // The state at creation only: a later change must be set on the action, as
            // layOutModes() does.
            action->setChecked((form.*row.checked)());
        }
        QObject::connect(action, &QAction::triggered, &form, [&form, act = row.act] { (form.*act)(); });
        (row.scope == WindowAction::Scope::DemonstrationTab ? form.TabSheet1 : &form)->addAction(action);
        // Stays empty when the row names no condition.
        std::function<bool()> canAct;
        if (row.canAct)
            canAct = [&form, can = row.canAct] { return (form.*can)(); };
        if (row.captions[0])
            form.contextMenu->addItem(action, std::move(canAct));
        else
            form.contextMenu->addCondition(action, std::move(canAct));
        if (row.item)
            form.*row.item = action;
        actions << action;
    }
    return actions;
}

void captionActions(const QList<QAction *> &actions, int page)
{
    for (qsizetype i = 0; i < actions.size() && i < qsizetype(std::size(WindowActions)); ++i) {
        const auto &captions = WindowActions[i].captions;
        // On page 1 a second caption wins; a row with only a first keeps it on both tabs, and one
        // with neither gets no text.
        const char *caption = page == 1 && captions[1] ? captions[1] : captions[0];
        if (caption)
            actions[i]->setText(QCoreApplication::translate("TForm1", caption));
    }
}
