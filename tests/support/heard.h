#pragma once
// What a screen reader is told by a window: the accessibility events that Qt hands the
// platform, recorded instead. Heard::listen() turns the platform's accessibility on (as Qt's
// own tests do: offscreen it has none to turn on otherwise, on Windows only a client's request
// would) with the recorder as its handler, once, before the first window; then each Heard
// keeps the events of its window for as long as it lives. Links Qt6::GuiPrivate.

#include <QAccessible>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <utility>

class Heard
{
public:
    // Whether the platform's accessibility is on, with its events coming here.
    [[nodiscard]] static bool listen()
    {
        QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
        if (!platform)
            return false;
        QAccessible::installUpdateHandler(&Heard::handler);
        platform->setActive(true);
        return QAccessible::isActive();
    }
    static void stopListening() { QAccessible::installUpdateHandler(nullptr); }

    explicit Heard(const QWidget &window) : window(&window), previous(current) { current = this; }
    ~Heard() { current = previous; }
    Heard(const Heard &) = delete;
    Heard &operator=(const Heard &) = delete;

    // What the announcer says (its value change, which carries the text; from Qt 6.8 on
    // Windows an announcement), and shows: a notification coming into view, which Orca reads.
    QStringList said, shown;
    QStringList announced; // both, in the order they came: "shown TEXT", "said TEXT"
    // Each control that takes the focus, by its name, and each object whose description
    // changes, with the description it then has.
    QStringList focused;
    QList<std::pair<QPointer<QObject>, QString>> described;

private:
    static void handler(QAccessibleEvent *event)
    {
        for (Heard *h = current; h; h = h->previous)
            h->record(event);
    }

    void record(QAccessibleEvent *event)
    {
        auto *w = qobject_cast<QWidget *>(event->object());
        if (!window || !w || (w != window && !window->isAncestorOf(w)))
            return;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
        const bool announcer = iface && iface->role() == QAccessible::Notification;
        switch (event->type()) {
        case QAccessible::ValueChanged:
            if (announcer)
                say(static_cast<QAccessibleValueChangeEvent *>(event)->value().toString());
            break;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        case QAccessible::Announcement:
            if (announcer)
                say(static_cast<QAccessibleAnnouncementEvent *>(event)->message());
            break;
#endif
        case QAccessible::ObjectShow:
            if (announcer) {
                shown << iface->text(QAccessible::Name);
                announced << QStringLiteral("shown ") + shown.constLast();
            }
            break;
        case QAccessible::Focus:
            focused << w->objectName();
            break;
        case QAccessible::DescriptionChanged:
            described.append({w, w->accessibleDescription()});
            break;
        default:
            break;
        }
    }

    void say(const QString &text)
    {
        said << text;
        announced << QStringLiteral("said ") + text;
    }

    QPointer<const QWidget> window;
    Heard *previous;
    static inline Heard *current = nullptr;
};
