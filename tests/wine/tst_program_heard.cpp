// The real if-demo.exe, unpacked from the zip, heard as a Windows screen reader hears it:
// through UI Automation, here a recording stand-in for UIAutomationCore.dll (uia_recorder.cpp)
// that the prefix's system folder holds and that only this test's program loads. The window
// is asked for its UI Automation provider as a screen reader asks (WM_GETOBJECT), a whole run
// is made with the system's keyboard input, and what the program raised is read back: one
// notification per step, with the step's sentence, and the focus going to Start and Next.

#include "support/program_texts.h"
#include "wine/program_input.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

constexpr LPARAM UiaRootObjectId = -25;
constexpr int FocusChangedEvent = 20005;
constexpr int NotificationKindOther = 4;
constexpr int ImportantMostRecent = 1;
constexpr int All = 2;
// How Qt raises the program's announcement: Qt 6.4 for a value change carrying text, as
// ImportantMostRecent; Qt 6.8 for a (polite) announcement, as All.
constexpr int QtProcessing = QT_VERSION >= QT_VERSION_CHECK(6, 8, 0) ? All : ImportantMostRecent;

} // namespace

class ProgramHeardTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void cleanupTestCase();
    void keyboardRun_data();
    void keyboardRun();

private:
    // The stand-in's records of one kind (notification, event, ...), each as its fields.
    QList<QStringList> records(const QString &kind) const;
    QStringList notifications() const;
    bool heard(qsizetype count) const;
    bool endProgram();

    QString log;
    Program program;
    HWND window = nullptr;
};

QList<QStringList> ProgramHeardTest::records(const QString &kind) const
{
    QFile file(log);
    QList<QStringList> found;
    if (!file.open(QIODevice::ReadOnly))
        return found;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QStringList fields = QString::fromUtf8(line).split(u'\t');
        if (fields.first() == kind)
            found << fields.mid(1);
    }
    return found;
}

QStringList ProgramHeardTest::notifications() const
{
    QStringList texts;
    for (const QStringList &n : records(u"notification"_s)) {
        // Qt's call: the kind Other, processed as QtProcessing.
        if (n.size() < 3 || n[0].toInt() != NotificationKindOther || n[1].toInt() != QtProcessing)
            texts << u"(a notification raised otherwise: %1)"_s.arg(n.join(u' '));
        else
            texts << n[2];
    }
    return texts;
}

bool ProgramHeardTest::heard(qsizetype count) const
{
    return QTest::qWaitFor([&] { return notifications().size() >= count; }, 10000);
}

void ProgramHeardTest::init()
{
    // Qt Test calls no cleanup() after an init() that failed: a program that row started
    // (its window never came, or never came to the front) is ended here, before this row's.
    endProgram();
    QVERIFY2(!program.running(), "the program of the row before could not be ended");

    log = QDir::toNativeSeparators(QDir::temp().filePath(u"if-demo-uia-%1.log"_s.arg(GetCurrentProcessId())));
    QFile::remove(log);

    // The stand-in writes where this test reads. (The program loads it for this test alone:
    // ctest sets the test's WINEDLLOVERRIDES, which Wine hands on to the programs it starts.)
    QProcessEnvironment env = shippedEnvironment();
    env.insert(u"IFDEMO_UIA_LOG"_s, log);
    QString failure;
    window = startProgram(program, QStringLiteral(IFDEMO_PROGRAM), Title, env, failure);
    QVERIFY2(window, qPrintable(failure));
    SetForegroundWindow(window);
    QVERIFY2(QTest::qWaitFor([this] { return GetForegroundWindow() == window; }, 10000), "the window is not in front");
    QTest::qWait(300);

    // As a screen reader starts: it asks the window for its provider.
    DWORD_PTR answer = 0;
    QVERIFY(SendMessageTimeoutW(window, WM_GETOBJECT, 0, UiaRootObjectId, SMTO_ABORTIFHUNG, 10000, &answer));
    QVERIFY2(QTest::qWaitFor([this] { return !records(u"provider"_s).isEmpty(); }, 5000),
             "the program did not hand the stand-in UIAutomationCore.dll its provider (is it in the prefix's system32?)");
    QCOMPARE(records(u"provider"_s).first(), QStringList{QString::number(UiaRootObjectId)});
}

// Ends the program: its dialog (a run that failed on its way) and its window closed as a user
// closes them, or, where it has no window or does not end so, the process ended. Whether it
// ended of itself once closed.
bool ProgramHeardTest::endProgram()
{
    bool closed = true;
    if (program.running()) {
        if (HWND dialog = findWindow(Caption, program.processId()))
            PostMessageW(dialog, WM_CLOSE, 0, 0);
        if (window)
            PostMessageW(window, WM_CLOSE, 0, 0);
        closed = window && program.waitForFinished(15000);
        if (!closed) {
            program.kill();
            program.waitForFinished(15000);
        }
    }
    window = nullptr;
    if (!log.isEmpty())
        QFile::remove(log);
    return closed;
}

void ProgramHeardTest::cleanup()
{
    QVERIFY2(endProgram(), "the program did not end when its window was closed");
}

void ProgramHeardTest::cleanupTestCase()
{
    endProgram(); // the last row's, if its init() failed
}

void ProgramHeardTest::keyboardRun_data()
{
    QTest::addColumn<QString>("x");
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("focus");
    // By hand, after that many steps a step back instead of space: Backspace, or the Menu key and
    // Enter on the context menu's item that it selects.
    QTest::addColumn<int>("backAfter");
    QTest::addColumn<bool>("backByMenu");

    const QStringList even{Told::Write, Told::read(u"4"_s, u"4"_s), Told::test(u"4"_s, true), Told::WriteEven, Told::End};
    const QStringList odd{Told::Write, Told::read(u"-3"_s, u"-3"_s), Told::test(u"-3"_s, false), Told::WriteOdd, Told::End};
    // The keyboard's way, as a screen reader follows it: Tab to Start (or on to Auto), the
    // button the run goes on with, the dialog's field, that button again, and Start once the
    // run has ended.
    const QStringList byHand{u"Start"_s, u"Next"_s, Prompt, u"Next"_s, u"Start"_s};
    QTest::newRow("even, by hand") << u"4"_s << false << even << byHand << 0 << false;
    QTest::newRow("odd, by hand") << u"-3"_s << false << odd << byHand << 0 << false;
    QTest::newRow("odd, automatic") << u"-3"_s << true << odd
                                    << QStringList{u"Start"_s, u"Auto"_s, u"Pause"_s, Prompt, u"Pause"_s, u"Start"_s} << 0 << false;
    // Back over the test of x: the step now shown is heard again, the focus stays on Next.
    QTest::newRow("even, by hand, a step back")
        << u"4"_s << false
        << QStringList{even[0], even[1], even[2], Told::back(even[1]), even[2], even[3], even[4]} << byHand << 3 << false;
    // The same through the context menu: its item takes the focus, and Next has it back.
    QTest::newRow("odd, by hand, a step back through the Menu key")
        << u"-3"_s << false << QStringList{odd[0], odd[1], odd[2], Told::back(odd[1]), odd[2], odd[3], odd[4]}
        << QStringList{u"Start"_s, u"Next"_s, Prompt, u"Next"_s, StepBack, u"Next"_s, u"Start"_s} << 3 << true;
}

// Tab to Start, space for each step (or Tab on to Auto and space once), x typed into the
// dialog and Return, as a learner who cannot see the screen runs the program.
void ProgramHeardTest::keyboardRun()
{
    QFETCH(QString, x);
    QFETCH(bool, automatic);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, focus);
    QFETCH(int, backAfter);
    QFETCH(bool, backByMenu);
    const qsizetype before = records(u"event"_s).size();

    pressKey(VK_TAB);
    QTest::qWait(300);
    if (automatic) {
        pressKey(VK_TAB);
        QTest::qWait(300);
    }
    pressKey(VK_SPACE);
    QVERIFY2(heard(1), "nothing was raised for the first step");
    QCOMPARE(notifications(), steps.first(1));
    if (!automatic)
        pressKey(VK_SPACE); // step 1 asks for x
    QVERIFY2(windowInFront(Caption), "no input dialog in front");
    QTest::qWait(300);
    typeText(x);
    pressKey(VK_RETURN);
    for (qsizetype step = 2; step <= steps.size(); ++step) {
        QVERIFY2(heard(step), qPrintable(u"nothing was raised for step %1 of %2"_s.arg(step).arg(steps.size())));
        QCOMPARE(notifications(), steps.first(step)); // the next key only once this step is done
        if (step < steps.size() && !automatic) {
            if (step != backAfter) {
                pressKey(VK_SPACE);
            } else if (!backByMenu) {
                pressKey(VK_BACK);
            } else {
                pressKey(VK_APPS);
                QTest::qWait(500);
                pressKey(VK_RETURN);
            }
        }
    }
    QTest::qWait(automatic ? 1500 : 500); // a second notification of a step would have come by now

    // Each step once, in order, with its sentence.
    QCOMPARE(notifications(), steps);

    QStringList focused;
    const QList<QStringList> events = records(u"event"_s).mid(before);
    for (const QStringList &event : events)
        if (event.value(0).toInt() == FocusChangedEvent)
            focused << event.value(1);
    QCOMPARE(focused, focus);
}

QTEST_MAIN(ProgramHeardTest)
#include "tst_program_heard.moc"
