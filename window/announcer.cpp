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
    // On Windows a value change carrying text is raised to UI Automation as a notification,
    // which Narrator and NVDA read wherever the focus is.
    QAccessibleValueChangeEvent event(this, text);
    QAccessible::updateAccessibility(&event);
}
