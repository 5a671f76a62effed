// The demonstration engine on a recording stand-in window: the program it performs and the
// line of each step, whole runs by hand and automatic, Stop from every step, Pause both ways,
// the input loop and what waits for its answer; the questions before the if and before end.,
// their verdicts and the tally; and that it loads no Qt beyond Qt Core.

#include "support/loaded_libraries.h"
#include "support/program_texts.h"
#include "support/recording_window.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The log's line for a dialog shown, less the text in its field.
const QString Asking = u"dialog "_s + ru::Caption + u'|' + ru::Prompt + u'|';

// Buttons Start, Next, Stop, Auto, Pause.
const QString IdleRow = u"10010"_s;
// In the order above: a run by hand leaves Next, Stop and Pause enabled, an automatic one only
// Stop and Pause, since its timer takes the place of Next.
const QString ByHandRow = u"01101"_s;
const QString AutoRow = u"00101"_s;

using Cell = RecordingWindow::Cell;
using Condition = RecordingWindow::Condition;

// The lines of the steps, as the engine numbers them.
constexpr int Write = StepMachine::WriteLine, Read = StepMachine::ReadLine, If = StepMachine::IfLine,
              Then = StepMachine::ThenLine, ElseWrite = StepMachine::ElseWriteLine;

QString describe(const RecordingWindow::Shown &s)
{
    return u"buttons %1, line %2, condition %3, cell %4 (%5), screen [%6], timer %7"_s.arg(RecordingWindow::spelled(s.buttons))
        .arg(s.highlighted).arg(int(s.condition)).arg(s.cell).arg(int(s.cellMark)).arg(s.screen.join(u" | "_s))
        .arg(s.timer ? u"on"_s : u"off"_s);
}

// The log's line for a question asked, and for a verdict.
QString asked(const char *question, int x)
{
    return u"question %1 %2"_s.arg(QLatin1StringView(question)).arg(x);
}
QString judged(const char *question, int choice, bool right)
{
    return u"judged %1 %2 %3"_s.arg(QLatin1StringView(question)).arg(choice).arg(right ? u"right"_s : u"wrong"_s);
}

// Every handler but the answer, as a window's events may still bring them while something is
// asked: they must leave the window as it is and tell nothing.
void everyOtherHandler(RecordingWindow &w)
{
    w.bbStartClick();
    w.bbNextClick();
    w.bbStopClick();
    w.bbAutoClick();
    w.bbPauseAutoClick();
    w.Timer1Timer();
    w.stepBack();
    w.inputAnswered(StepMachine::DialogResult::Ok, u"9"_s);
}

} // namespace

class EngineTest : public QObject
{
    Q_OBJECT

private slots:
    void programAndItsLines();
    void wholeRunByHand_data();
    void wholeRunByHand();
    void automaticRunTickByTick();
    void inputLoop_data();
    void inputLoop();
    void stopFromEveryStep_data();
    void stopFromEveryStep();
    void pauseBothWays();
    void stepBackFromEveryStep_data();
    void stepBackFromEveryStep();
    void noStepBackOutsideARun();
    void nextAtStep70PerformsStop();
    void orderWithinSteps();
    void handlersWaitWhileAsking_data();
    void handlersWaitWhileAsking();
    void unansweredDialogLeavesWindowAlone();
    void questionsAtTheirSteps_data();
    void questionsAtTheirSteps();
    void closingAQuestion_data();
    void closingAQuestion();
    void automaticRunWaitsForAnswers();
    void stepBackTakesTheAnswerBack();
    void tally();
    void nothingAskedWithQuestionsOff();
    void onQtCoreAlone();
};

// The program as the listing shows it, exact to the blank, and the statement each step
// performs on the line the engine names for it; step 70 and a number that is no step perform
// none.
void EngineTest::programAndItsLines()
{
    const QStringList text = StepMachine::programText(); // in Russian: no catalogue here
    QCOMPARE(text, (QStringList{
        u"program lab;"_s,
        u"var x: integer;"_s,
        u"begin"_s,
        u"  write('Введите x: ');"_s,
        u"  readln(x);"_s,
        u"  if x mod 2 = 0 then"_s,
        u"    writeln('Это четное число')"_s,
        u"  else "_s,
        u"    writeln('Это нечетное число');"_s,
        u"end."_s,
    }));
    QCOMPARE(StepMachine::LineCount, text.size());
    const auto line = [&](int n) { return text.value(n - 1).trimmed(); };
    QCOMPARE(line(StepMachine::lineOf(0)), u"write('Введите x: ');"_s);
    QCOMPARE(line(StepMachine::lineOf(1)), u"readln(x);"_s);
    QCOMPARE(line(StepMachine::lineOf(2)), u"if x mod 2 = 0 then"_s);
    QCOMPARE(line(StepMachine::lineOf(10)), u"writeln('Это четное число')"_s);
    QCOMPARE(line(StepMachine::lineOf(20)), u"writeln('Это нечетное число');"_s);
    for (int step : {70, 3, 5, 11, 69, 71, -1})
        QCOMPARE(StepMachine::lineOf(step), 0);
    // The branches: the then-branch the line after the if, the else-branch the two after it.
    QCOMPARE(QList<int>(StepMachine::ThenBranch.begin(), StepMachine::ThenBranch.end()), QList<int>{StepMachine::lineOf(10)});
    QCOMPARE(line(StepMachine::ElseBranch.front()), u"else"_s);
    QCOMPARE(StepMachine::ElseBranch.back(), StepMachine::lineOf(20));
}

void EngineTest::wholeRunByHand_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("x");
    QTest::addColumn<QString>("cell");

    // The typed text, the number it must give, and the cell's text, which is that number in plain
    // decimal: $1F is typed, 31 is shown.
    QTest::newRow("even 4") << u"4"_s << 4 << u"4"_s;
    QTest::newRow("odd 7") << u"7"_s << 7 << u"7"_s;
    QTest::newRow("zero is even") << u"0"_s << 0 << u"0"_s;
    QTest::newRow("negative odd -3") << u"-3"_s << -3 << u"-3"_s;
    // 2147483648 does not fit an int, so the literal is made as long long, negated, and only then
    // narrowed to the lowest int.
    QTest::newRow("most negative is even") << u"-2147483648"_s << int(-2147483648LL) << u"-2147483648"_s;
    QTest::newRow("largest is odd") << u"2147483647"_s << 2147483647 << u"2147483647"_s;
    QTest::newRow("hex $1F shows 31") << u"$1F"_s << 31 << u"31"_s;
    QTest::newRow("+007 shows 7") << u"+007"_s << 7 << u"7"_s;
    QTest::newRow("leading blank accepted") << u" 12"_s << 12 << u"12"_s;
}

void EngineTest::wholeRunByHand()
{
    QFETCH(QString, typed);
    QFETCH(int, x);
    QFETCH(QString, cell);
    const bool even = x % 2 == 0;

    RecordingWindow w;
    w.answers = {u"ok:"_s + typed};

    w.bbStartClick();
    QCOMPARE(w.buttonRow(), ByHandRow);
    QCOMPARE(w.highlighted, Write);
    QCOMPARE(w.screen, QStringList{ru::Prompt});
    QCOMPARE(w.nextStep(), 1);
    QCOMPARE(w.cell, QString());
    QCOMPARE(w.cellMark, Cell::Idle);

    // Step 1 asks and returns; it goes on once the dialog is answered.
    w.bbNextClick();
    QVERIFY(w.dialogOpen);
    QCOMPARE(w.highlighted, Read);
    QCOMPARE(w.nextStep(), 1);
    QCOMPARE(w.screen, QStringList{ru::Prompt});
    w.answerDialogs();
    QVERIFY(!w.dialogOpen);
    QCOMPARE(w.highlighted, Read);
    QCOMPARE(w.xValue(), x);
    QCOMPARE(w.cell, cell);
    QCOMPARE(w.cellMark, Cell::Written);
    QCOMPARE(w.screen, QStringList{ru::Prompt + typed}); // echoed exactly as typed
    QCOMPARE(w.prefills, QStringList{QString()});
    QCOMPARE(w.nextStep(), 2);
    QCOMPARE(w.condition, Condition::Untested);
    QCOMPARE(w.buttonRow(), ByHandRow);

    w.bbNextClick();
    QCOMPARE(w.highlighted, If);
    QCOMPARE(w.cellMark, Cell::Read);
    QCOMPARE(w.condition, even ? Condition::Holds : Condition::Fails);
    QCOMPARE(w.nextStep(), even ? 10 : 20);
    QCOMPARE(w.screen.size(), 1);
    QCOMPARE(w.buttonRow(), ByHandRow);

    w.bbNextClick();
    QCOMPARE(w.highlighted, even ? Then : ElseWrite);
    QCOMPARE(w.screen, (QStringList{ru::Prompt + typed, even ? ru::Even : ru::Odd}));
    QCOMPARE(w.condition, even ? Condition::Holds : Condition::Fails); // the outcome stays shown
    QCOMPARE(w.cellMark, Cell::Read);
    QCOMPARE(w.nextStep(), 70);
    QCOMPARE(w.buttonRow(), ByHandRow);

    w.bbNextClick();
    QCOMPARE(w.highlighted, 0);
    QCOMPARE(w.screen, (QStringList{ru::Prompt + typed, even ? ru::Even : ru::Odd, ru::Done}));
    QCOMPARE(w.condition, Condition::Untested);
    QCOMPARE(w.cell, QString());
    QCOMPARE(w.cellMark, Cell::Idle);
    QCOMPARE(w.buttonRow(), IdleRow);
    QCOMPARE(w.nextStep(), 0);
    QCOMPARE(w.xValue(), x); // Stop keeps the last value
    QVERIFY(!w.timer);
    QVERIFY(!w.isAuto());
    QVERIFY(!w.log.contains(u"timer on"_s));
}

void EngineTest::automaticRunTickByTick()
{
    RecordingWindow w;
    w.answers = {u"ok:5"_s};

    w.bbAutoClick();
    QCOMPARE(w.buttonRow(), AutoRow);
    QVERIFY(w.isAuto());
    QVERIFY(w.timer);
    QCOMPARE(w.highlighted, Write);
    QCOMPARE(w.screen, QStringList{ru::Prompt});
    QCOMPARE(w.nextStep(), 1);

    struct Tick { int line; int next; bool timerAfter; };
    const Tick ticks[] = {{Read, 2, true}, {If, 20, true}, {ElseWrite, 70, true}, {0, 0, false}};
    for (const Tick &t : ticks) {
        w.log.clear();
        w.tick();
        QCOMPARE(w.log.first(), u"timer off"_s); // switched off before the step runs
        QCOMPARE(w.highlighted, t.line);
        QCOMPARE(w.nextStep(), t.next);
        QCOMPARE(w.timer, t.timerAfter);
        QCOMPARE(w.isAuto(), t.timerAfter);
        QCOMPARE(w.buttonRow(), t.timerAfter ? AutoRow : IdleRow);
    }
    // The dialog ran with the timer off.
    QCOMPARE(w.screen, (QStringList{ru::Prompt + u"5"_s, ru::Odd, ru::Done}));
}

void EngineTest::inputLoop_data()
{
    // Answers are used up one for each dialog, and prefills holds what each dialog's field showed
    // on opening, so the two lists of a row have the same length.
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("prefills");
    QTest::addColumn<int>("x");
    QTest::addColumn<QString>("echo");

    QTest::newRow("trailing blank refused, refilled with it")
        << QStringList{u"ok:12 "_s, u"ok:12"_s} << QStringList{u""_s, u"12 "_s} << 12 << u"12"_s;
    // Cancel leaves the value as it was, so the next dialog opens with the text of the last
    // refusal, or empty when there was none.
    QTest::newRow("cancel on first brings an empty dialog")
        << QStringList{u"cancel"_s, u"ok:3"_s} << QStringList{u""_s, u""_s} << 3 << u"3"_s;
    QTest::newRow("cancel after a refusal brings the refused text")
        << QStringList{u"ok:abc"_s, u"cancel"_s, u"ok:8"_s} << QStringList{u""_s, u"abc"_s, u"abc"_s}
        << 8 << u"8"_s;
    QTest::newRow("-32001 refused like invalid text")
        << QStringList{u"ok:-32001"_s, u"ok:1"_s} << QStringList{u""_s, u"-32001"_s} << 1 << u"1"_s;
    // As a signed 32-bit number $FFFF82FF is 0x82FF - 0x10000 = 33535 - 65536 = -32001, so the
    // refusal goes by the value and not by the spelling.
    QTest::newRow("$FFFF82FF is -32001 and refused")
        << QStringList{u"ok:$FFFF82FF"_s, u"ok:2"_s} << QStringList{u""_s, u"$FFFF82FF"_s} << 2 << u"2"_s;
    // One more than the largest int is refused, while the same digits with a minus are the lowest
    // int and pass.
    QTest::newRow("2147483648 refused")
        << QStringList{u"ok:2147483648"_s, u"ok:-2147483648"_s} << QStringList{u""_s, u"2147483648"_s}
        << int(-2147483648LL) << u"-2147483648"_s;
    QTest::newRow("empty OK refused")
        << QStringList{u"ok:"_s, u"ok:0"_s} << QStringList{u""_s, u""_s} << 0 << u"0"_s;
    // The blank is dropped from the number but kept in the echo, which repeats the typed text.
    QTest::newRow("one blank before 5 echoes two blanks")
        << QStringList{u"ok: 5"_s} << QStringList{u""_s} << 5 << u" 5"_s;
    QTest::newRow("hex echoed as typed")
        << QStringList{u"ok:0x1f"_s} << QStringList{u""_s} << 31 << u"0x1f"_s;
}

void EngineTest::inputLoop()
{
    QFETCH(QStringList, answers);
    QFETCH(QStringList, prefills);
    QFETCH(int, x);
    QFETCH(QString, echo);

    RecordingWindow w;
    w.answers = answers;
    w.bbStartClick();
    w.next();
    QVERIFY2(!w.log.contains(u"no answer left"_s), qPrintable(w.log.join(u'\n')));
    QCOMPARE(w.prefills, prefills);
    QVERIFY(w.answers.isEmpty());
    QCOMPARE(w.xValue(), x);
    QCOMPARE(w.cell, QString::number(x));
    QCOMPARE(w.screen, QStringList{ru::Prompt + echo});
    QVERIFY(w.log.contains(Asking));
}

void EngineTest::stopFromEveryStep_data()
{
    // Steps performed after step 0. With the answer 6 they are step 1, step 2 and step 10, so a
    // row with 3 stops the run just before step 70.
    QTest::addColumn<int>("nexts");
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<QStringList>("screenBeforeStop");

    for (bool automatic : {false, true}) {
        const char *mode = automatic ? "automatic" : "by hand";
        QTest::addRow("%s, after step 0", mode) << 0 << automatic << QStringList{ru::Prompt};
        QTest::addRow("%s, after step 1", mode) << 1 << automatic << QStringList{ru::Prompt + u"6"_s};
        QTest::addRow("%s, after step 2", mode) << 2 << automatic << QStringList{ru::Prompt + u"6"_s};
        QTest::addRow("%s, after step 10", mode) << 3 << automatic << QStringList{ru::Prompt + u"6"_s, ru::Even};
    }
}

void EngineTest::stopFromEveryStep()
{
    QFETCH(int, nexts);
    QFETCH(bool, automatic);
    QFETCH(QStringList, screenBeforeStop);

    RecordingWindow w;
    w.answers = {u"ok:6"_s};
    if (automatic)
        w.bbAutoClick();
    else
        w.bbStartClick();
    for (int i = 0; i < nexts; ++i) {
        if (automatic)
            w.tick();
        else
            w.next();
    }
    QCOMPARE(w.timer, automatic);

    w.bbStopClick();
    QCOMPARE(w.screen, screenBeforeStop + QStringList{ru::Done}); // not cleared
    QCOMPARE(w.buttonRow(), IdleRow);
    QCOMPARE(w.highlighted, 0);
    QCOMPARE(w.cell, QString());
    QCOMPARE(w.cellMark, Cell::Idle);
    QCOMPARE(w.condition, Condition::Untested);
    QCOMPARE(w.nextStep(), 0);
    QVERIFY(!w.timer);
    QVERIFY(!w.isAuto());
    QCOMPARE(w.xValue(), nexts >= 1 ? 6 : int(StepMachine::NoValue));

    // The next run starts afresh: step 0 clears the screen.
    w.bbStartClick();
    QCOMPARE(w.screen, QStringList{ru::Prompt});
}

void EngineTest::pauseBothWays()
{
    RecordingWindow w;
    w.bbStartClick();

    // By hand to automatic: Next off, the timer on, nothing else changes.
    w.bbPauseAutoClick();
    QVERIFY(w.isAuto());
    QVERIFY(w.timer);
    QCOMPARE(w.buttonRow(), AutoRow);
    QCOMPARE(w.nextStep(), 1);

    // Automatic to by hand: the timer off, Next on.
    w.bbPauseAutoClick();
    QVERIFY(!w.isAuto());
    QVERIFY(!w.timer);
    QCOMPARE(w.buttonRow(), ByHandRow);
    QCOMPARE(w.nextStep(), 1);
}

void EngineTest::stepBackFromEveryStep_data()
{
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<int>("steps"); // performed after step 0, before going back

    for (bool automatic : {false, true}) {
        const char *mode = automatic ? "automatic" : "by hand";
        QTest::addRow("%s, back over step 1", mode) << automatic << 1;
        QTest::addRow("%s, back over step 2", mode) << automatic << 2;
        QTest::addRow("%s, back over step 10", mode) << automatic << 3;
    }
}

// Back over the last step: the window as it was right after the step before (an automatic run
// turned into one by hand, as Pause does), with no step following by itself; Next performs
// the step anew; back again, as far as the run's start and no further; and from there another
// x takes the other branch.
void EngineTest::stepBackFromEveryStep()
{
    QFETCH(bool, automatic);
    QFETCH(int, steps);

    RecordingWindow w;
    w.answers = {u"ok:4"_s, u"ok:-3"_s};
    if (steps == 1)
        w.answers.prepend(u"ok:4"_s); // step 1 performed anew
    QList<RecordingWindow::Shown> after; // after step 0, 1, 2 and 10, as a run by hand shows it
    QList<int> next;                     // NextStep then
    const auto record = [&] {
        if (automatic)
            w.bbPauseAutoClick();
        after << w.shown();
        next << w.nextStep();
        if (automatic)
            w.bbPauseAutoClick();
    };
    const auto advance = [&] { automatic ? w.tick() : w.next(); };
    automatic ? w.bbAutoClick() : w.bbStartClick();
    record();
    QVERIFY(!w.canStepBack()); // the run has only begun
    for (int i = 0; i < steps; ++i) {
        advance();
        record();
    }

    QVERIFY(w.canStepBack());
    w.log.clear();
    w.stepBack();
    QCOMPARE(describe(w.shown()), describe(after[steps - 1]));
    QCOMPARE(w.nextStep(), next[steps - 1]);
    QVERIFY(!w.isAuto());
    QVERIFY(!w.log.contains(u"timer on"_s)); // no step follows by itself
    // The steps before the one shown are replayed without telling of them again.
    const QStringList highlights = w.log.filter(u"highlight "_s);
    QCOMPARE(highlights.size(), steps + 1); // the run's start, then each step but the one undone
    QCOMPARE(highlights.filter(u" again"_s).size(), steps - 1);

    // Next performs that step anew.
    w.next();
    QCOMPARE(describe(w.shown()), describe(after[steps]));
    QCOMPARE(w.nextStep(), next[steps]);

    // Back again, step by step, to the run's start and no further.
    for (int k = steps; k >= 1; --k) {
        QVERIFY(w.canStepBack());
        w.stepBack();
        QCOMPARE(describe(w.shown()), describe(after[k - 1]));
        QCOMPARE(w.nextStep(), next[k - 1]);
    }
    QVERIFY(!w.canStepBack());
    w.log.clear();
    w.stepBack();
    QVERIFY(w.log.isEmpty());

    // Step 1 asks again, from an empty field; another x takes the other branch.
    w.next();
    QCOMPARE(w.prefills, QStringList(steps == 1 ? 3 : 2, QString()));
    QVERIFY(w.answers.isEmpty());
    QCOMPARE(w.xValue(), -3);
    QCOMPARE(w.screen, QStringList{Prompt + u"-3"_s});
    w.bbNextClick();
    QCOMPARE(w.nextStep(), 20);
    QCOMPARE(w.condition, Condition::Fails);
    QVERIFY(w.log.contains(u"condition fails"_s));
    w.bbNextClick();
    w.bbNextClick();
    QCOMPARE(w.screen, (QStringList{Prompt + u"-3"_s, Odd, Done}));
    QCOMPARE(w.buttonRow(), IdleRow);
}

// Where there is no step to go back over: before any run, right after Start or Auto, after
// Stop and after the end of a run. Going back changes nothing there.
void EngineTest::noStepBackOutsideARun()
{
    const struct { const char *what; QStringList actions; } rows[] = {
        {"before any run", {}},
        {"right after Start", {u"start"_s}},
        {"right after Auto", {u"auto"_s}},
        {"after Stop", {u"start"_s, u"next"_s, u"next"_s, u"stop"_s}},
        {"after the end of a run", {u"start"_s, u"next"_s, u"next"_s, u"next"_s, u"next"_s}},
        {"after the end of an automatic run", {u"auto"_s, u"tick"_s, u"tick"_s, u"tick"_s, u"tick"_s}},
    };
    for (const auto &row : rows) {
        RecordingWindow w;
        w.answers = {u"ok:8"_s};
        for (const QString &a : row.actions)
            a == u"start" ? w.bbStartClick() : a == u"auto" ? w.bbAutoClick()
                : a == u"next" ? w.next() : a == u"tick" ? w.tick() : w.bbStopClick();
        QVERIFY2(!w.canStepBack(), row.what);
        const RecordingWindow::Shown before = w.shown();
        const bool autoRun = w.isAuto();
        w.log.clear();
        w.stepBack();
        QVERIFY2(w.log.isEmpty(), row.what);
        QCOMPARE(describe(w.shown()), describe(before));
        QCOMPARE(w.isAuto(), autoRun);
    }
}

// Next at step 70, the end of either branch, tells the window just what Stop tells it.
void EngineTest::nextAtStep70PerformsStop()
{
    for (const QString &typed : {u"4"_s, u"7"_s}) {
        RecordingWindow next, stop;
        for (RecordingWindow *w : {&next, &stop}) {
            w->answers = {u"ok:"_s + typed};
            w->bbStartClick();
            for (int i = 0; i < 3; ++i)
                w->next();
            QCOMPARE(w->nextStep(), 70);
            w->log.clear();
        }
        next.bbNextClick();
        stop.bbStopClick();
        QCOMPARE(next.log, stop.log);
        QCOMPARE(describe(next.shown()), describe(stop.shown()));
        QCOMPARE(next.buttonRow(), IdleRow);
        QCOMPARE(next.nextStep(), 0);
    }
}

// An automatic run, step by step: what each step tells the window, in order, the line it
// performs first; and after each, the timer on exactly while a next step is due, so off while
// step 1 asks and once the run has ended.
void EngineTest::orderWithinSteps()
{
    RecordingWindow w;
    w.answers = {u"ok:x"_s, u"ok:8"_s};
    const auto highlight = [](int line) { return u"highlight %1"_s.arg(line); };
    const struct { const char *what; std::function<void()> act; QStringList told; bool due; } rows[] = {
        {"Auto: step 0", [&] { w.bbAutoClick(); }, {highlight(Write), u"clear"_s, u"print "_s + ru::Prompt}, true},
        {"tick: step 1 asks", [&] { w.Timer1Timer(); }, {highlight(Read), Asking}, false},
        {"step 1 answered", [&] { w.answerDialogs(); }, {Asking + u"x"_s, u"write 8"_s, u"type 8"_s}, true},
        {"tick: step 2", [&] { w.Timer1Timer(); }, {highlight(If), u"read"_s, u"condition holds"_s}, true},
        {"tick: step 10", [&] { w.Timer1Timer(); }, {highlight(Then), u"print "_s + ru::Even}, true},
        {"tick: step 70 ends the run", [&] { w.Timer1Timer(); },
         {highlight(0), u"idle"_s, u"condition cleared"_s, u"print "_s + ru::Done}, false},
    };
    for (const auto &row : rows) {
        w.log.clear();
        row.act();
        QStringList told = w.log;
        told.removeIf([](const QString &entry) { return entry.startsWith(u"timer "); });
        QVERIFY2(told == row.told, qPrintable(row.what + u": "_s + told.join(u" | "_s)));
        QVERIFY2(w.timer == row.due, row.what);
        QVERIFY2(w.timer == (w.isAuto() && !w.isAsking()), row.what);
    }
}

// While step 1 asks, every handler but the answer does nothing: the buttons and ticks that
// still come (a test's, or one queued behind the answering key) and the step back. The timer
// of an automatic run comes on only once the answer has been taken.
void EngineTest::handlersWaitWhileAsking_data()
{
    QTest::addColumn<bool>("automatic");
    QTest::newRow("by hand") << false;
    QTest::newRow("automatic") << true;
}

void EngineTest::handlersWaitWhileAsking()
{
    QFETCH(bool, automatic);
    RecordingWindow w;
    w.answers = {u"ok:7"_s};
    automatic ? w.bbAutoClick() : w.bbStartClick();
    automatic ? w.Timer1Timer() : w.bbNextClick();
    QVERIFY(w.dialogOpen);
    QVERIFY(w.isAsking());
    QVERIFY(!w.timer);

    const RecordingWindow::Shown asking = w.shown();
    w.log.clear();
    w.bbStartClick();
    w.bbNextClick();
    w.bbStopClick();
    w.bbAutoClick();
    w.bbPauseAutoClick();
    w.Timer1Timer();
    QVERIFY(!w.canStepBack());
    w.stepBack();
    QVERIFY2(w.log.isEmpty(), qPrintable(w.log.join(u'\n')));
    QCOMPARE(describe(w.shown()), describe(asking));
    QCOMPARE(w.isAuto(), automatic);
    QCOMPARE(w.prefills.size(), 1); // no second dialog

    w.answerDialogs();
    QVERIFY(!w.isAsking());
    QCOMPARE(w.nextStep(), 2);
    QCOMPARE(w.timer, automatic);
    QCOMPARE(w.log.last(), automatic ? u"timer on"_s : u"type 7"_s);

    // An answer with no dialog asking is dropped.
    w.log.clear();
    w.inputAnswered(StepMachine::DialogResult::Ok, u"9"_s);
    QVERIFY(w.log.isEmpty());
    QCOMPARE(w.xValue(), 7);
}

// A dialog left unanswered (the window is closing) leaves the window as it was.
void EngineTest::unansweredDialogLeavesWindowAlone()
{
    RecordingWindow w;
    w.answers = {u"ok:nope"_s, u"quit"_s};
    w.bbAutoClick();
    w.tick();
    QCOMPARE(w.prefills.size(), 2);
    QCOMPARE(w.log.last(), Asking + u"nope"_s); // nothing after it
    QCOMPARE(w.cell, QString());
    QCOMPARE(w.screen, QStringList{ru::Prompt});
    QVERIFY(!w.timer);
}

// With questions on, Next at step 2 and at step 70 asks, for x as the program holds it, and
// nothing of the step happens until the answer; every other handler waits meanwhile, and an
// answer that is none of those offered is dropped. The answer is judged after the step's own
// operations, by the condition worked out with Pascal's mod (the sign of x); the end's answer
// is followed by the tally. Each of the condition's four answers, each of the end's three.
void EngineTest::questionsAtTheirSteps_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("remainder");
    QTest::addColumn<int>("branch"); // the line that runs
    QTest::addColumn<int>("right");  // the condition's right answer

    QTest::newRow("even 4") << 4 << 0 << Then << 1;
    QTest::newRow("odd 7") << 7 << 1 << ElseWrite << 2;
    QTest::newRow("negative odd -3") << -3 << -1 << ElseWrite << 2;
    QTest::newRow("zero") << 0 << 0 << Then << 1;
    QTest::newRow("most negative") << int(-2147483648LL) << 0 << Then << 1;
}

void EngineTest::questionsAtTheirSteps()
{
    QFETCH(int, x);
    QFETCH(int, remainder);
    QFETCH(int, branch);
    QFETCH(int, right);
    const bool holds = branch == Then;
    QCOMPARE(StepMachine::conditionWorkedOut(x), (StepMachine::WorkedOut{x, remainder, holds, branch}));

    for (int choice = 1; choice <= 4; ++choice) {
        const int endChoice = choice <= 3 ? choice : 1; // the end's three answers, and 1 again
        RecordingWindow w;
        w.setQuestions(true);
        w.answers = {u"ok:"_s + QString::number(x)};
        w.bbStartClick();
        w.next();

        // The condition's question, and the step waiting for it.
        const RecordingWindow::Shown before = w.shown();
        w.log.clear();
        w.bbNextClick();
        QCOMPARE(w.log, QStringList{asked("condition", x)});
        QVERIFY(w.isQuestionOpen());
        QVERIFY(!w.canStepBack());
        everyOtherHandler(w);
        w.questionAnswered(0);
        w.questionAnswered(5);
        QCOMPARE(w.log.size(), 1);
        QCOMPARE(describe(w.shown()), describe(before));
        QCOMPARE(w.nextStep(), 2);

        w.log.clear();
        w.questionAnswered(choice);
        QVERIFY(!w.isQuestionOpen());
        QCOMPARE(w.log, (QStringList{u"highlight %1"_s.arg(If), u"read"_s,
                                     holds ? u"condition holds"_s : u"condition fails"_s,
                                     judged("condition", choice, choice == right)}));

        // The branch goes on without a question; the end asks, once it is due.
        w.log.clear();
        w.bbNextClick();
        QCOMPARE(w.highlighted, branch);
        QVERIFY(!w.isQuestionOpen());
        const RecordingWindow::Shown beforeEnd = w.shown();
        w.log.clear();
        w.bbNextClick();
        QCOMPARE(w.log, QStringList{asked("end", x)});
        QVERIFY(w.isQuestionOpen());
        everyOtherHandler(w);
        w.questionAnswered(4);
        QCOMPARE(w.log.size(), 1);
        QCOMPARE(describe(w.shown()), describe(beforeEnd));

        w.log.clear();
        w.questionAnswered(endChoice);
        const int rightOnes = (choice == right) + (endChoice == 1);
        QCOMPARE(w.log, (QStringList{u"timer off"_s, u"highlight 0"_s, u"idle"_s, u"condition cleared"_s,
                                     u"print "_s + ru::Done, judged("end", endChoice, endChoice == 1),
                                     u"tallied %1 of 2"_s.arg(rightOnes)}));
        QCOMPARE(w.buttonRow(), IdleRow);
    }
}

void EngineTest::closingAQuestion_data()
{
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<bool>("atTheEnd");
    for (bool automatic : {false, true}) {
        const char *mode = automatic ? "automatic" : "by hand";
        QTest::addRow("%s, the condition's", mode) << automatic << false;
        QTest::addRow("%s, the end's", mode) << automatic << true;
    }
}

// A question closed unanswered: its step is not performed and nothing is told; an automatic
// run is held as Pause holds it, so that it does not stall; Next asks again.
void EngineTest::closingAQuestion()
{
    QFETCH(bool, automatic);
    QFETCH(bool, atTheEnd);

    RecordingWindow w;
    w.setQuestions(true);
    w.answers = {u"ok:5"_s};
    automatic ? w.bbAutoClick() : w.bbStartClick();
    const auto advance = [&] { automatic ? w.tick() : w.next(); };
    advance();
    advance(); // step 2 asks
    if (atTheEnd) {
        w.questionAnswered(2);
        advance(); // step 20
        advance(); // step 70 asks
    }
    QVERIFY(w.isQuestionOpen());
    QVERIFY(!w.timer);
    const RecordingWindow::Shown before = w.shown();
    const int step = w.nextStep();

    w.log.clear();
    w.questionClosed();
    QVERIFY(!w.isQuestionOpen());
    QVERIFY(w.log.isEmpty());
    QVERIFY(!w.isAuto());
    QVERIFY(!w.timer);
    QCOMPARE(w.buttonRow(), ByHandRow);
    QCOMPARE(w.nextStep(), step);
    QCOMPARE(w.highlighted, before.highlighted);
    QCOMPARE(w.screen, before.screen);
    QCOMPARE(w.condition, before.condition);
    // Closed once: a second close and an answer find no question.
    w.questionClosed();
    w.questionAnswered(1);
    QVERIFY(w.log.isEmpty());

    w.bbNextClick();
    QCOMPARE(w.log, QStringList{asked(atTheEnd ? "end" : "condition", 5)});
    w.questionAnswered(atTheEnd ? 1 : 2);
    QCOMPARE(w.log.filter(u"judged"_s), QStringList{judged(atTheEnd ? "end" : "condition", atTheEnd ? 1 : 2, true)});
}

// An automatic run with questions, step by step, as orderWithinSteps: the timer off while a
// question is open (a tick that still comes does nothing), on again once it is answered, for
// the step after it.
void EngineTest::automaticRunWaitsForAnswers()
{
    RecordingWindow w;
    w.setQuestions(true);
    w.answers = {u"ok:-3"_s};
    const auto highlight = [](int line) { return u"highlight %1"_s.arg(line); };
    const struct { const char *what; std::function<void()> act; QStringList told; bool due; } rows[] = {
        {"Auto: step 0", [&] { w.bbAutoClick(); }, {highlight(Write), u"clear"_s, u"print "_s + ru::Prompt}, true},
        {"tick: step 1 asks", [&] { w.tick(); }, {highlight(Read), Asking, u"write -3"_s, u"type -3"_s}, true},
        {"tick: step 2 asks", [&] { w.Timer1Timer(); }, {asked("condition", -3)}, false},
        {"a tick while it asks", [&] { w.Timer1Timer(); }, {}, false},
        {"answered", [&] { w.questionAnswered(3); },
         {highlight(If), u"read"_s, u"condition fails"_s, judged("condition", 3, false)}, true},
        {"tick: step 20", [&] { w.Timer1Timer(); }, {highlight(ElseWrite), u"print "_s + ru::Odd}, true},
        {"tick: step 70 asks", [&] { w.Timer1Timer(); }, {asked("end", -3)}, false},
        {"answered: the end", [&] { w.questionAnswered(1); },
         {highlight(0), u"idle"_s, u"condition cleared"_s, u"print "_s + ru::Done, judged("end", 1, true),
          u"tallied 1 of 2"_s},
         false},
    };
    for (const auto &row : rows) {
        w.log.clear();
        row.act();
        QStringList told = w.log;
        told.removeIf([](const QString &entry) { return entry.startsWith(u"timer "); });
        QVERIFY2(told == row.told, qPrintable(row.what + u": "_s + told.join(u" | "_s)));
        QVERIFY2(w.timer == row.due, row.what);
        QVERIFY2(w.timer == (w.isAuto() && !w.isQuestionOpen()), row.what);
        if (w.log.contains(u"timer on"_s))
            QVERIFY2(w.log.last() == u"timer on"_s, row.what); // after the verdict
    }
}

// Going back to the state right after step 2 keeps its answer (told again, as the step is
// shown, and not asked); going back over step 2 takes it back, and Next asks again. The
// latest answer is the one counted.
void EngineTest::stepBackTakesTheAnswerBack()
{
    RecordingWindow w;
    w.setQuestions(true);
    w.answers = {u"ok:6"_s};
    w.bbStartClick();
    w.next();
    w.bbNextClick();
    w.questionAnswered(2); // wrong
    w.bbNextClick();       // step 10
    QCOMPARE(w.nextStep(), 70);

    w.log.clear();
    w.stepBack(); // to right after step 2
    QCOMPARE(w.nextStep(), 10);
    QCOMPARE(w.log.filter(u"judged"_s), QStringList{judged("condition", 2, false)});
    QVERIFY(w.log.filter(u"question"_s).isEmpty());
    w.bbNextClick();
    QCOMPARE(w.nextStep(), 70);
    QCOMPARE(w.questionsAsked.size(), 1);

    w.stepBack();
    w.log.clear();
    w.stepBack(); // over step 2, to right after step 1
    QCOMPARE(w.nextStep(), 2);
    QVERIFY(w.log.filter(u"judged"_s).isEmpty());
    QVERIFY(w.log.filter(u"question"_s).isEmpty());
    QVERIFY(!w.isQuestionOpen());

    w.log.clear();
    w.bbNextClick();
    QCOMPARE(w.log, QStringList{asked("condition", 6)});
    w.questionAnswered(1);
    w.bbNextClick();
    w.bbNextClick();
    w.log.clear();
    w.questionAnswered(1);
    QCOMPARE(w.log.filter(u"tallied"_s), QStringList{u"tallied 2 of 2"_s});

    // A step 2 performed before questions were turned on, replayed: nothing to ask for.
    RecordingWindow late;
    late.answers = {u"ok:6"_s};
    late.bbStartClick();
    late.next();
    late.bbNextClick();
    late.bbNextClick();
    late.setQuestions(true);
    late.stepBack();
    QCOMPARE(late.nextStep(), 10);
    QVERIFY(!late.isQuestionOpen());
    QCOMPARE(late.questionsAsked, QStringList());
}

// The tally, told as a run ends with answers that stand: at step 70, and at Stop from the
// middle of a run (the answers given for the steps performed so far), each question by its
// latest answer; nothing where no answer stands, nor where questions are off by then. A run
// counts afresh. The script: on and off (questions), start, x (step 1, x = 4), next, a<n>
// (an answer), close, back, stop.
void EngineTest::tally()
{
    const struct { const char *what; QString script; QStringList told; } rows[] = {
        {"both right", u"on start x next a1 next next a1"_s, {u"tallied 2 of 2"_s}},
        {"the condition wrong", u"on start x next a3 next next a1"_s, {u"tallied 1 of 2"_s}},
        {"the end wrong", u"on start x next a1 next next a2"_s, {u"tallied 1 of 2"_s}},
        {"both wrong", u"on start x next a4 next next a3"_s, {u"tallied 0 of 2"_s}},
        {"answered again after a step back", u"on start x next a2 back next a1 next next a1"_s, {u"tallied 2 of 2"_s}},
        {"Stop after the condition's answer", u"on start x next a1 next stop"_s, {u"tallied 1 of 1"_s}},
        {"Stop after a wrong one", u"on start x next a4 stop"_s, {u"tallied 0 of 1"_s}},
        {"Stop before any answer", u"on start x stop"_s, {}},
        {"Stop after a question closed", u"on start x next close stop"_s, {}},
        {"Stop after the answer was taken back", u"on start x next a1 back stop"_s, {}},
        {"questions on after the if", u"start x next on next next a1"_s, {u"tallied 1 of 1"_s}},
        {"questions off before the end", u"on start x next a1 next off next"_s, {}},
        {"a second run counts afresh", u"on start x next a1 next next a1 start x next a4 stop"_s,
         {u"tallied 2 of 2"_s, u"tallied 0 of 1"_s}},
    };
    for (const auto &row : rows) {
        RecordingWindow w;
        w.answers = {u"ok:4"_s, u"ok:4"_s};
        for (const QString &a : row.script.split(u' ')) {
            if (a == u"on" || a == u"off")
                w.setQuestions(a == u"on");
            else if (a == u"start")
                w.bbStartClick();
            else if (a == u"x")
                w.next();
            else if (a == u"next")
                w.bbNextClick();
            else if (a.startsWith(u'a'))
                w.questionAnswered(a.mid(1).toInt());
            else if (a == u"close")
                w.questionClosed();
            else if (a == u"back")
                w.stepBack();
            else if (a == u"stop")
                w.bbStopClick();
            else
                QFAIL(qPrintable(a));
        }
        QVERIFY2(!w.isQuestionOpen(), row.what);
        QVERIFY2(w.buttonRow() == IdleRow, row.what); // the run has ended
        QVERIFY2(w.log.filter(u"tallied"_s) == row.told, row.what);
    }
}

// Questions are off at first, and with them off (or turned off again) a whole run, by hand and
// automatic, asks nothing and tells nothing of questions.
void EngineTest::nothingAskedWithQuestionsOff()
{
    for (bool turnedOnAndOff : {false, true}) {
        for (bool automatic : {false, true}) {
            RecordingWindow w;
            QVERIFY(!w.questions());
            if (turnedOnAndOff) {
                w.setQuestions(true);
                w.setQuestions(false);
            }
            w.answers = {u"ok:-3"_s};
            automatic ? w.bbAutoClick() : w.bbStartClick();
            for (int i = 0; i < 4; ++i) {
                automatic ? w.tick() : w.next();
                QVERIFY(!w.isQuestionOpen());
            }
            QCOMPARE(w.buttonRow(), IdleRow);
            QCOMPARE(w.screen, (QStringList{ru::Prompt + u"-3"_s, ru::Odd, ru::Done}));
            QCOMPARE(w.questionsAsked, QStringList());
            const QStringList told = w.log.filter(QRegularExpression(u"^(question|judged|tallied) "_s));
            QCOMPARE(told, QStringList());
        }
    }
}

// The engine is on Qt Core alone: of Qt's libraries this test, which links the engine and Qt
// Test, has loaded those two and no other (and none where Qt is linked in, as on Windows).
void EngineTest::onQtCoreAlone()
{
    const QStringList libraries = loadedLibraries();
    QVERIFY2(libraries.size() > 3, "the loaded libraries could not be listed");
    static const QRegularExpression qtModule(u"^(?:lib)?Qt6([A-Za-z]+)\\."_s);
    QStringList others;
    for (const QString &file : libraries) {
        const QString module = qtModule.match(QFileInfo(file).fileName()).captured(1);
        if (!module.isEmpty() && module != u"Core" && module != u"Test")
            others << module;
    }
    others.removeDuplicates();
    QCOMPARE(others, QStringList());
}

// Runs on a QCoreApplication, which is enough because the recording window shows nothing. The moc
// file is included below because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(EngineTest)
#include "tst_engine.moc"
