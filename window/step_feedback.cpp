/*
 * Collects what a handler tells and hands it out in one go. Parts wait in told until settle()
 * announces them, moves them to lastShown and shows them; reshow() draws on lastShown and
 * announces nothing. settle() belongs after the controls are set, because it picks the focus by
 * which are enabled then.
 */
#include "step_feedback.h"

#include "announcer.h"

#include <QWidget>

#include <iterator>
#include <utility>

using namespace Qt::StringLiterals;

void StepFeedback::setEnabled(QWidget *control, bool enabled)
{
    // Raised only while the control that has its window's focus is being disabled.
    keepFocus = !enabled && control == control->window()->focusWidget();
    control->setEnabled(enabled);
    keepFocus = false;
}

QString StepFeedback::joined(const QStringList &parts)
{
    QString text;
    for (const QString &part : parts) {
        const QString sofar = text.trimmed();
        // "Шаг назад" and "Экран: 4" join as "Шаг назад. Экран: 4"; after one of these marks a
        // blank is enough.
        if (!sofar.isEmpty())
            text = sofar + (QStringView(u".;:!?").contains(sofar.back()) ? u" "_s : u". "_s);
        text += part;
    }
    return text;
}

QString StepFeedback::shownOf(const QList<Part> &parts) const
{
    QStringList shown;
    const bool steps = showSteps && showSteps();
    for (const Part &part : parts)
        if (steps || part.kind == Kind::Verdict)
            shown << part.shown();
    return joined(shown);
}

void StepFeedback::reshow()
{
    if (show && !lastShown.isEmpty())
        show(shownOf(lastShown));
}

void StepFeedback::settle(QWidget *focus, std::initializer_list<QWidget *> goOn)
{
    if (!told.isEmpty()) {
        QStringList heard;
        for (const Part &part : std::as_const(told))
            heard << part.heard();
        announcer->say(joined(heard));
        lastShown = std::exchange(told, {});
        if (show)
            show(shownOf(lastShown));
    }

    // Past this check goOn has at least one control, which std::prev() of its end needs.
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
