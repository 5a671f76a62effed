#pragma once
// The driver of the random-event test: a chain of queued calls that fires one random event
// after another on the real window (a click on any of the five buttons, enabled or not, a
// timer tick, or a step back through the window's context menu item) and answers the input
// dialog whenever it is open, checking the window's rules after every event.
//
// Clicks go through the window (QTest's QWindow overload), so the modal dialog blocks them
// as it blocks a user. A click or tick that opens the dialog returns with it open; the next
// call of the chain answers it, and step 1 is checked once it has gone on.

#include "random_texts.h"
#include "window_rules.h"

#include <QEventLoop>
#include <QObject>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

class QPushButton;
class TForm1;

class EventDriver : public QObject
{
public:
    EventDriver(TForm1 &form, quint64 seed, int events);

    // Runs the whole sequence; the result is empty when every rule held.
    QString run();

    // Or: after the events, at whatever moment that is (the dialog may be open), endAction
    // ends the program; the application's own loop runs meanwhile.
    void start();
    std::function<void()> endAction;
    QString endName;
    bool ended = false;
    bool endedInDialog = false;
    QString failureSoFar() const { return failure; }

    QStringList log;
    int fired = 0;
    // What was tried, for the report.
    int clicksEnabled = 0, clicksDisabled = 0, clicksBlocked = 0, clicksAtOnce = 0, ticks = 0, dialogs = 0,
        accepted = 0, refused = 0, cancelled = 0, longTexts = 0, runsEnded = 0, backs = 0;

private:
    void pump();
    void finish(const QString &why);
    bool fail(const QString &why);
    // Fails with what is broken, if anything; true when nothing is.
    bool holds(const QString &broken);

    bool check(const QString &when);
    bool checkAcceptance();

    void fireOnWindow();
    void clickThroughWindow(QPushButton *b);
    void startsStep1(const Snapshot &before);
    void stepBack(const Snapshot &before);
    void stepped(const Snapshot &before, const QString &what); // Next or a tick performed a step
    void ranTo(const Snapshot &now); // a run began or went a step on: what it shows now
    void answer(QWidget *dialog);

    TForm1 &form;
    WindowRules rules;
    Dice dice;
    int target;
    QEventLoop loop;
    QString failure;
    std::array<QPushButton *, 5> buttons{};
    bool busy = false;      // one of our clicks or ticks is still running
    bool answering = false; // an answer to the dialog is being given
    bool finishing = false;

    // The input loop as the rules say it goes on.
    QString expectedPrefill; // the last text confirmed with OK in this step 1
    bool awaitingOutcome = false;
    std::optional<std::int32_t> pendingValue; // the value of the text just confirmed
    bool pendingCancel = false;               // or the dialog was cancelled: it must come again
    // Step 1, asking, as the window was before the event that began it and that event.
    std::optional<std::pair<Snapshot, QString>> stepAsking;

    // What the window showed right after each step of the run going on (none between runs),
    // which a step back must show again.
    QList<Snapshot> shownAfterStep;
};
