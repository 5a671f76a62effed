/*
 * Gathers what a handler tells until settle() joins it into one announcement and then moves the
 * focus off a disabled control; setEnabled() raises keepFocus only while it disables the focused
 * one.
 */
#include "step_feedback.h"

#include "announcer.h"

#include <QWidget>

#include <iterator>

using namespace Qt::StringLiterals;

void StepFeedback::setEnabled(QWidget *control, bool enabled)
{
    keepFocus = !enabled && control == control->window()->focusWidget();
    control->setEnabled(enabled);
    keepFocus = false;
}

void StepFeedback::settle(QWidget *focus, std::initializer_list<QWidget *> goOn)
{
    QString text;
    for (const QString &part : std::as_const(told)) {
        // "Even" then "Next" becomes "Even. Next"; after "x:" only a blank is added.
        const QString sofar = text.trimmed();
        if (!sofar.isEmpty())
            text = sofar + (QStringView(u".;:!?").contains(sofar.back()) ? u" "_s : u". "_s);
        text += part;
    }
    told.clear();
    announcer->say(text);

    if (!focus || focus->isEnabled() || goOn.size() == 0)
        return;
    // An empty goOn has already returned, so a last element exists.
    QWidget *next = *std::prev(goOn.end()); // the last one, where none is enabled
    for (QWidget *control : goOn)
        if (control->isEnabled()) {
            next = control;
            break;
        }
    next->setFocus(Qt::OtherFocusReason);
}
