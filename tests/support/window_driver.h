#pragma once
// Driving the real window as a learner does: making it the active window (the keyboard acts
// there), a run pressed by hand, the language switched, and the window's context menu asked
// for in each of the ways a learner has.

#include "platform/language.h"
#include "support/dialog_driver.h"
#include "window/Unit1.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QWindow>

// Makes the window active and waits until it is: a key's shortcut acts in the active window,
// which on a desktop the window is again once a dialog or a menu has gone. False if it never
// is. (Where the platform cannot tell, QTest's wait for an active window is one for an exposed
// one: the wait is for the application's active window.)
[[nodiscard]] inline bool activated(QWidget &window)
{
    if (QApplication::activeWindow() == &window)
        return true;
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window)
           && QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }, 5000);
}

// Presses the buttons of a run by hand: Start, then Next `steps` times, each dialog answered
// with `typed`. False where a step never went on.
[[nodiscard]] inline bool stepByHand(TForm1 &f, int steps, const QString &typed)
{
    QTest::mouseClick(f.bbStart, Qt::LeftButton);
    for (int i = 0; i < steps; ++i) {
        DialogDriver driver({typed});
        QTest::mouseClick(f.bbNext, Qt::LeftButton);
        if (!DialogDriver::answered(f))
            return false;
    }
    return true;
}

// Sets the language, and lets the windows take the change (Qt posts it).
inline void setLanguage(const QString &name)
{
    language::set(name);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

// The window's own context menu (hidden until asked for).
inline QMenu *windowMenu(const QWidget &window)
{
    return window.findChild<QMenu *>(QStringLiteral("contextMenu"));
}

// The ways to ask for the context menu, as the tests' tables name them:
//   "right click"  the right button at `at` in `target` (its middle where `at` is null);
//   "Menu key"     the keyboard's request for a context menu, as the platform makes it of the
//                  Menu key (X11's and Windows' do; the offscreen one has no keyboard of its
//                  own): the window hands it on to the focused control;
//   "Shift+F10"    the keys, on the focused control.
// Returns the menu that then pops up, if any.
inline QMenu *openContextMenu(QWidget &window, const QString &way, QWidget *target = nullptr, QPoint at = {})
{
    QWindow *handle = window.windowHandle();
    if (way == u"right click") {
        QWidget *on = target ? target : &window;
        QTest::mouseClick(handle, Qt::RightButton, {}, on->mapTo(&window, at.isNull() ? on->rect().center() : at));
    } else if (way == u"Menu key") {
        QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(5, 5), handle->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(handle, &request);
    } else if (way == u"Shift+F10") {
        QWidget *focus = QApplication::focusWidget();
        if (focus)
            QTest::keyClick(focus, Qt::Key_F10, Qt::ShiftModifier);
        else
            QTest::keyClick(handle, Qt::Key_F10, Qt::ShiftModifier);
    } else {
        qWarning("no way \"%s\" to the context menu", qPrintable(way));
    }
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

// The item of a menu with this text, or this object name.
inline QAction *menuItem(const QMenu *menu, const QString &textOrName)
{
    if (!menu)
        return nullptr;
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions)
        if (action->text() == textOrName || action->objectName() == textOrName)
            return action;
    return nullptr;
}
