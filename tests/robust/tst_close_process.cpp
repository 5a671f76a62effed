// The real program as a separate process on an X server, closed from outside at different
// moments: idle, in an automatic run with the timer on, while the input dialog asks, after a
// whole run. "Close" is the window manager's request (WM_DELETE_WINDOW). Every time the
// program either ends at once with status 0, or, where the dialog blocks the window, stays
// and keeps answering without using the processor; never a hang, a crash or a busy loop.
// And a click given right behind OK, which only a real X server delivers in that order.
//
// Where the controls are is read from a TForm1 made here, so the clicks follow the layout.

#include "x_client.h"

#include "support/program_texts.h"
#include "support/widget_test_main.h"
#include "platform/tcolor.h"
#include "window/Unit1.h"
#include "window/panel.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QThread>

#include <csignal>
#include <memory>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Generous bounds: a hang is a matter of seconds, a prompt end well under one.
constexpr int EndBoundMs = 5000;
constexpr int WindowBoundMs = 10000;

// Processor time the process has used so far, in milliseconds.
qint64 cpuMs(qint64 pid)
{
    QFile stat(u"/proc/%1/stat"_s.arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The fields after the command name, which is in parentheses and may hold blanks.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    const qint64 ticks = fields.value(11).toLongLong() + fields.value(12).toLongLong(); // utime, stime
    return ticks * 1000 / sysconf(_SC_CLK_TCK);
}

} // namespace

class CloseProcessTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void closeAtMoment_data();
    void closeAtMoment();
    void nextRightAfterOk();
    void cleanup();

private:
    bool startProgram();
    bool waitForPixel(QPoint where, QColor colour, int timeoutMs);
    QString programOutput();

    // Positions and colours read from a window made here.
    QPoint startAt, nextAt, autoAt, cellAt;
    QList<QPoint> lineAt; // a blank spot of each listing line
    QColor yellow, idleCell;

    std::unique_ptr<QProcess> program;
    std::unique_ptr<XClient> x;
    unsigned long mainWindow = 0;
};

void CloseProcessTest::initTestCase()
{
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const auto centre = [&](QWidget *w) { return w->mapTo(&form, w->rect().center()); };
    startAt = centre(form.bbStart);
    nextAt = centre(form.bbNext);
    autoAt = centre(form.bbAuto);
    cellAt = form.z_x->mapTo(&form, QPoint(8, 8));
    for (QLabel *l : form.ACodeString)
        lineAt << l->mapTo(&form, QPoint(l->width() - 10, l->height() / 2));
    yellow = toQColor(clYellow, form.palette());
    idleCell = toQColor(clInfoBk, form.palette());

    x = std::make_unique<XClient>();
    QVERIFY2(x->isConnected(), "no X server: run this test through with-xvfb");
}

void CloseProcessTest::cleanup()
{
    if (program && program->state() != QProcess::NotRunning) {
        program->kill();
        program->waitForFinished(EndBoundMs);
    }
    program.reset();
}

bool CloseProcessTest::startProgram()
{
    program = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    program->setProcessEnvironment(env);
    program->setProcessChannelMode(QProcess::MergedChannels);
    program->start(QString::fromUtf8(IFDEMO_PROGRAM), {});
    if (!program->waitForStarted(WindowBoundMs))
        return false;
    mainWindow = x->waitForWindow(program->processId(), Title, WindowBoundMs);
    // Drawn once: the listing is on the screen, so the program reads its input.
    return mainWindow && waitForPixel(lineAt[0], QColor(Qt::white), WindowBoundMs);
}

bool CloseProcessTest::waitForPixel(QPoint where, QColor colour, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    do {
        if (x->pixel(mainWindow, where) == colour)
            return true;
        QThread::msleep(20);
    } while (clock.elapsed() < timeoutMs);
    return false;
}

QString CloseProcessTest::programOutput()
{
    return QString::fromLocal8Bit(program->readAll());
}

void CloseProcessTest::closeAtMoment_data()
{
    // before: what happens before the close; how: close (the window manager's request to
    // the main window), closeDialog (the same to the dialog), or terminate (SIGTERM).
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("how");

    QTest::newRow("idle") << u"idle"_s << u"close"_s;
    QTest::newRow("automatic run, timer on before the dialog") << u"auto"_s << u"close"_s;
    QTest::newRow("automatic run, timer on after the input") << u"auto, input"_s << u"close"_s;
    QTest::newRow("dialog open in an automatic run") << u"auto, dialog"_s << u"close"_s;
    QTest::newRow("dialog open in a run by hand") << u"hand, dialog"_s << u"close"_s;
    QTest::newRow("the dialog itself closed") << u"hand, dialog"_s << u"closeDialog"_s;
    QTest::newRow("terminate signal while the dialog asks") << u"auto, dialog"_s << u"terminate"_s;
    QTest::newRow("after a whole automatic run") << u"auto, input, end"_s << u"close"_s;
}

void CloseProcessTest::closeAtMoment()
{
    QFETCH(QString, before);
    QFETCH(QString, how);

    QVERIFY2(startProgram(), "the program's window did not come up");
    const qint64 pid = program->processId();

    unsigned long dialog = 0;
    if (before.startsWith(u"auto")) {
        x->click(mainWindow, autoAt);
        QVERIFY2(waitForPixel(lineAt[3], yellow, EndBoundMs), "Auto did not start a run");
    } else if (before.startsWith(u"hand")) {
        x->click(mainWindow, startAt);
        QVERIFY2(waitForPixel(lineAt[3], yellow, EndBoundMs), "Start did not start a run");
        x->click(mainWindow, nextAt);
    }
    if (before.contains(u"dialog") || before.contains(u"input")) {
        dialog = x->waitForWindow(pid, Caption, WindowBoundMs);
        QVERIFY2(dialog, "the input dialog did not come up");
    }
    if (before.contains(u"input")) {
        x->type(dialog, u"4"_s);
        x->pressReturn(dialog);
        QVERIFY2(waitForPixel(cellAt, yellow, EndBoundMs), "the typed number was not taken");
    }
    if (before.contains(u"end")) {
        // Steps 2, 10 and 70 follow a second apart; then the cell is idle again.
        QVERIFY2(waitForPixel(cellAt, idleCell, 4 * EndBoundMs), "the automatic run did not end");
    }

    if (how == u"terminate") {
        ::kill(pid_t(pid), SIGTERM);
        QVERIFY2(program->waitForFinished(EndBoundMs), "a terminate signal did not end the program");
        // The system's default: the signal ends it, no handler of the program holds it up.
        QCOMPARE(program->exitStatus(), QProcess::CrashExit);
        QCOMPARE(program->exitCode(), SIGTERM);
        return;
    }

    const qint64 cpuBefore = cpuMs(pid);
    QElapsedTimer clock;
    clock.start();
    x->requestClose(how == u"closeDialog" ? dialog : mainWindow);

    if (!dialog || how == u"closeDialog" || !program->waitForFinished(1500)) {
        if (dialog) {
            // The dialog blocks the window, so the close did not reach it, or the dialog was
            // closed, which is Cancel: it asks again. The program stays, calm and responsive.
            QVERIFY2(program->state() == QProcess::Running, qPrintable(programOutput()));
            QThread::msleep(1000);
            const qint64 used = cpuMs(pid) - cpuBefore;
            const qint64 elapsed = clock.elapsed();
            QVERIFY2(used * 2 < elapsed, qPrintable(u"the program used %1 ms of processor time in %2 ms: a busy loop"_s
                                                        .arg(used).arg(elapsed)));
            dialog = x->waitForWindow(pid, Caption, EndBoundMs);
            QVERIFY2(dialog, "the dialog is gone, and the run with it");
            QVERIFY2(x->ping(dialog, EndBoundMs), "the program does not answer");
            QVERIFY2(x->ping(mainWindow, EndBoundMs), "the program does not answer");

            // Nothing was lost: the run takes its number and goes on, and a close ends it.
            x->type(dialog, u"-3"_s);
            x->pressReturn(dialog);
            QVERIFY2(waitForPixel(cellAt, yellow, EndBoundMs), "the run did not go on after the input");
            x->requestClose(mainWindow);
            clock.restart();
            qInfo().noquote() << u"the program stayed with its dialog, used %1 ms of processor time in %2 ms, "
                                 u"answered, took the number and went on"_s.arg(used).arg(elapsed);
        }
        QVERIFY2(program->waitForFinished(EndBoundMs), "the program did not end after the close: a hang");
    }
    qInfo().noquote() << u"ended %1 ms after the close"_s.arg(clock.elapsed());
    const QString output = programOutput();
    QVERIFY2(program->exitStatus() == QProcess::NormalExit, qPrintable(u"the program crashed:\n"_s + output));
    QVERIFY2(program->exitCode() == 0, qPrintable(u"exit status %1:\n"_s.arg(program->exitCode()) + output));
}

// OK (Return) and a click on Next in one quick burst: the click reaches the program while
// step 1 still waits for its dialog to return. It must not start step 1 again inside
// itself (which asked a second time and echoed both numbers). Only some bursts land in that
// moment; the others are a plain Next after step 1, which performs step 2.
void CloseProcessTest::nextRightAfterOk()
{
    for (int attempt = 0; attempt < 5; ++attempt) {
        QVERIFY2(startProgram(), "the program's window did not come up");
        const qint64 pid = program->processId();
        x->click(mainWindow, startAt);
        QVERIFY2(waitForPixel(lineAt[3], yellow, EndBoundMs), "Start did not start a run");
        x->click(mainWindow, nextAt);
        const unsigned long dialog = x->waitForWindow(pid, Caption, WindowBoundMs);
        QVERIFY2(dialog, "the input dialog did not come up");
        x->type(dialog, u"4"_s);
        QThread::msleep(100);
        x->pressReturnThenClick(dialog, mainWindow, nextAt);
        // Step 1 is over when its line or the next one is highlighted; give the burst time.
        QThread::msleep(500);
        QVERIFY2(!x->findWindow(pid, Caption), "the click started step 1 again: a second dialog asks");
        QVERIFY2(x->pixel(mainWindow, lineAt[4]) == yellow || x->pixel(mainWindow, lineAt[5]) == yellow,
                 "neither step 1 nor step 2 shows");
        x->requestClose(mainWindow);
        QVERIFY2(program->waitForFinished(EndBoundMs), "the program did not end after the close: a hang");
        QCOMPARE(program->exitCode(), 0);
        program.reset();
    }
}

IFDEMO_WIDGET_TEST_MAIN(CloseProcessTest)

#include "tst_close_process.moc"
