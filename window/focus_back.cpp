/*
 * Repeats the focus event for the window's focused control whenever the menu hides, if the focus
 * is then in that window.
 */
#include "focus_back.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QWidget>

void tellFocusBackAfter(QMenu *menu, QWidget *window)
{
    // aboutToHide comes while the menu is still up, so the check is queued for the event loop.
    QObject::connect(menu, &QMenu::aboutToHide, window, [window] {
        QMetaObject::invokeMethod(
            window,
            [window] {
                if (QWidget *focus = QApplication::focusWidget(); focus && focus->window() == window) {
                    QAccessibleEvent back(focus, QAccessible::Focus);
                    QAccessible::updateAccessibility(&back);
                }
            },
            Qt::QueuedConnection);
    });
}
