#pragma once
// What the real window shows at one moment, for comparing one moment with another: every text
// it shows or gives a screen reader (textsOf), and the whole of it as a learner and a screen
// reader find it (shown: every accessible object, the buttons, the focus, the painted pixels).
// The announcer's text is left out of both: it is what was said, not what is shown.

#include "support/reference_picture.h"
#include "support/window_driver.h"
#include "support/window_probe.h"
#include "window/Unit1.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabBar>
#include <QTabWidget>

#include <functional>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace snapshot {

// The window's announcer: the one widget whose accessible role is a notification.
inline const QWidget *announcerOf(const QWidget &window)
{
    const QList<QWidget *> all = window.findChildren<QWidget *>();
    for (const QWidget *w : all)
        if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(const_cast<QWidget *>(w));
            iface && iface->role() == QAccessible::Notification)
            return w;
    return nullptr;
}

inline void describe(QAccessibleInterface *iface, const QObject *skip, QStringList &out)
{
    using namespace Qt::StringLiterals;
    if (!iface || iface->object() == skip)
        return;
    const QAccessible::State state = iface->state();
    QString line = u"%1 [%2] [%3]"_s.arg(int(iface->role())).arg(iface->text(QAccessible::Name),
                                                                  iface->text(QAccessible::Description));
    if (QAccessibleTextInterface *text = iface->textInterface())
        line += u" text [%1]"_s.arg(text->text(0, text->characterCount()));
    line += u"%1%2%3"_s.arg(state.disabled ? u" disabled"_s : QString(), state.focused ? u" focused"_s : QString(),
                            state.invisible ? u" invisible"_s : QString());
    out << line;
    for (int i = 0; i < iface->childCount(); ++i)
        describe(iface->child(i), skip, out);
}

} // namespace snapshot

// Every text the window shows or gives a screen reader, in the order of its widgets (its
// title, the tabs, each label's, button's and editor's text, each accessible name and
// description), then its context menu's items.
inline QStringList textsOf(const QWidget &window)
{
    QStringList texts{window.windowTitle()};
    const QWidget *announcer = snapshot::announcerOf(window);
    for (const QTabWidget *tabs : window.findChildren<QTabWidget *>())
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
    for (const QWidget *w : window.findChildren<QWidget *>()) {
        if (w == announcer)
            continue;
        if (auto *label = qobject_cast<const QLabel *>(w))
            texts << label->text();
        if (auto *button = qobject_cast<const QPushButton *>(w))
            texts << button->text();
        if (auto *editor = qobject_cast<const QPlainTextEdit *>(w))
            texts << editor->toPlainText();
        texts << w->accessibleName() << w->accessibleDescription();
    }
    if (const QMenu *menu = windowMenu(window))
        for (const QAction *item : menu->actions())
            texts << item->text();
    return texts;
}

// The window as a learner and a screen reader find it at one moment: every accessible
// object's role, name, description, text and states, the buttons, the focus and the painted
// pixels.
struct Shown
{
    QStringList accessible;
    QString buttons;
    QString focus;
    QImage picture;
};

inline Shown shown(TForm1 &f)
{
    Shown s;
    snapshot::describe(QAccessible::queryAccessibleInterface(&f), snapshot::announcerOf(f), s.accessible);
    s.buttons = buttonRow(f);
    s.focus = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QStringLiteral("(none)");
    s.picture = f.grab().toImage();
    return s;
}

// Empty where the two are alike, else where they differ.
inline QString difference(const Shown &got, const Shown &want)
{
    using namespace Qt::StringLiterals;
    QStringList why;
    for (qsizetype i = 0; i < qMax(got.accessible.size(), want.accessible.size()); ++i)
        if (got.accessible.value(i) != want.accessible.value(i)) {
            why << u"accessible: %1, not %2"_s.arg(got.accessible.value(i), want.accessible.value(i));
            break;
        }
    if (got.buttons != want.buttons)
        why << u"buttons %1, not %2"_s.arg(got.buttons, want.buttons);
    if (got.focus != want.focus)
        why << u"focus on %1, not %2"_s.arg(got.focus, want.focus);
    if (got.picture.size() != want.picture.size()) {
        why << u"painted %1x%2, not %3x%4"_s.arg(got.picture.width()).arg(got.picture.height())
                   .arg(want.picture.width()).arg(want.picture.height());
    } else if (got.picture != want.picture) {
        int n = 0;
        QRect box;
        reference_picture::differences(got.picture, want.picture, &n, &box);
        why << u"%1 pixels painted otherwise, within (%2,%3) %4x%5 (the first %6, not %7)"_s.arg(n).arg(box.x())
                   .arg(box.y()).arg(box.width()).arg(box.height())
                   .arg(QString::number(got.picture.pixel(box.topLeft()), 16), QString::number(want.picture.pixel(box.topLeft()), 16));
    }
    return why.join(u"; "_s);
}

// While it lives, a grab shows a state alone: the Windows style fades a button from one look
// to another (the mouse over it, then not) in frames blended a shade off the look itself.
[[nodiscard]] inline auto withoutFades()
{
#ifdef Q_OS_WIN
    BOOL fades = FALSE;
    SystemParametersInfoW(SPI_GETCLIENTAREAANIMATION, 0, &fades, 0);
    SystemParametersInfoW(SPI_SETCLIENTAREAANIMATION, 0, nullptr, 0);
    return qScopeGuard(std::function<void()>([fades] {
        SystemParametersInfoW(SPI_SETCLIENTAREAANIMATION, 0, reinterpret_cast<PVOID>(INT_PTR(fades)), 0);
    }));
#else
    return qScopeGuard(std::function<void()>([] {}));
#endif
}
