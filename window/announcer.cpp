#include "announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// Qt 6.4 sends a changed name or description over AT-SPI without its new text, so a screen
// reader cannot say it; a notification coming into view is read from the object itself.
QAccessibleInterface *announcerInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String("Announcer") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget *parent) : QWidget(parent)
{
    static const bool installed = (QAccessible::installFactory(announcerInterface), true);
    Q_UNUSED(installed);
    setObjectName(QStringLiteral("Announcer"));
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    hide();
}

void Announcer::say(const QString &text)
{
    if (text.isEmpty())
        return;
    hide();
    setAccessibleName(text);
    show();
    // On Windows the text is raised to UI Automation as a notification, which Narrator and
    // NVDA read wherever the focus is: Qt 6.8 raises one for an announcement, Qt 6.4 for a
    // value change carrying text.
#if defined(Q_OS_WIN) && QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(this, text);
#else
    QAccessibleValueChangeEvent event(this, text);
#endif
    QAccessible::updateAccessibility(&event);
    emit said(text);
}
