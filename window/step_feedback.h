#pragma once
// What a learner gets back from each handler of the buttons or the timer: one announcement of
// what it did, for a screen reader, the same sentences for the explanation's strip, and the
// keyboard's focus where the run goes on.

#include <QList>
#include <QString>

#include <functional>
#include <initializer_list>

class Announcer;
class QWidget;

class StepFeedback
{
public:
    explicit StepFeedback(Announcer *announcer) : announcer(announcer) {}

    // What a part of the told text is: what the step did, or the verdict of an answer (and
    // the tally), which the strip shows even where the steps are not explained.
    enum class Kind { Step, Verdict };

    // A part of what the handler did, as a screen reader says it and the strip shows it; a
    // part may read otherwise than it shows (heard). Each is a sentence made when it is
    // wanted, in the language chosen then: the strip is made again in another (reshow).
    using Sentence = std::function<QString()>;
    void tell(Sentence text, Kind kind = Kind::Step) { told.append({text, text, kind}); }
    void tell(Sentence shown, Sentence heard, Kind kind = Kind::Step)
    {
        told.append({std::move(shown), std::move(heard), kind});
    }

    // Where the window shows what a handler told, if it does: the strip, given the text of
    // the parts it shows (steps: whether it shows the steps' parts, or the verdicts alone).
    void showIn(std::function<void(const QString &)> show, std::function<bool()> steps)
    {
        this->show = std::move(show);
        showSteps = std::move(steps);
    }

    // Qt hands the focus of a control being disabled to the next one in the chain at once,
    // while the row of buttons is half set (Start off, Next not yet on: the screen). It
    // waits for settle(): while keepsFocus(), the window moves no focus.
    void setEnabled(QWidget *control, bool enabled);
    bool keepsFocus() const { return keepFocus; }

    // Says all told since the last time in one announcement, its parts as sentences, shows
    // it, and gives the focus, if its control is disabled, to the first enabled one of goOn
    // (the last one where none is).
    void settle(QWidget *focus, std::initializer_list<QWidget *> goOn);

    // The strip's text once more, in the language chosen now, of what it showed last; told to
    // no one (the window's texts have changed language, not the run).
    void reshow();

    // Parts joined as sentences: a full stop between them where a part ends without one.
    static QString joined(const QStringList &parts);

private:
    struct Part
    {
        Sentence shown, heard;
        Kind kind;
    };
    QString shownOf(const QList<Part> &parts) const;
    Announcer *announcer;
    QList<Part> told, lastShown;
    std::function<void(const QString &)> show;
    std::function<bool()> showSteps;
    bool keepFocus = false;
};
