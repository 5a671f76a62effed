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

QString StepFeedback::joined(const QStringList &parts)
{
    QString text;
    for (const QString &part : parts) {
        const QString sofar = text.trimmed();
        if (!sofar.isEmpty())
            text = sofar + (QStringView(u".;:!?").contains(sofar.back()) ? u" "_s : u". "_s);
        text += part;
    }
    return text;
}

void StepFeedback::settle(QWidget *focus, std::initializer_list<QWidget *> goOn)
{
    QStringList heard, shown;
    const bool steps = showSteps && showSteps();
    for (const Part &part : std::as_const(told)) {
        heard << part.heard;
        if (steps || part.kind == Kind::Verdict)
            shown << part.shown;
    }
    const bool anyTold = !told.isEmpty();
    told.clear();
    announcer->say(joined(heard));
    if (show && anyTold)
        show(joined(shown));

    if (!focus || focus->isEnabled() || goOn.size() == 0)
        return;
    QWidget *next = *std::prev(goOn.end()); // the last one, where none is enabled
    for (QWidget *control : goOn)
        if (control->isEnabled()) {
            next = control;
            break;
        }
    next->setFocus(Qt::OtherFocusReason);
}
