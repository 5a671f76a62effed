// The real if-demo.exe, unpacked from the zip, heard as a Windows screen reader hears it:
// through UI Automation, here a recording stand-in for UIAutomationCore.dll (uia_recorder.cpp)
// that the prefix's system folder holds and that only this test's program loads. The window
// is asked for its UI Automation provider as a screen reader asks (WM_GETOBJECT), a whole run
// is made with the system's keyboard input, and what the program raised is read back: one
// notification per step, with the step's sentence, and the focus going to Start and Next;
// and a run with questions and explanations on, each question heard as its dialog opens.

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
    void questionsRun();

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
    const QStringList arguments = qstrcmp(QTest::currentTestFunction(), "questionsRun") == 0
                                      ? QStringList{u"--questions"_s, u"--explain"_s}
                                      : QStringList();
    window = startProgram(program, QStringLiteral(IFDEMO_PROGRAM), Title, env, failure, arguments);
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

// With questions and explanations on (--questions --explain), x = -3 by keyboard: each question
// heard as its dialog takes the focus (its title, the question, the answers), answered by its
// digit, a wrong answer and a right one; each verdict heard with its step, the if worked out in
// words, the tally at the end.
void ProgramHeardTest::questionsRun()
{
    const bool en = ExpectEnglish;
    const QString question = en ? u"Question"_s : u"Вопрос"_s;
    const QString condition = en ? u"x = -3. The condition x mod 2 = 0 is about to be tested. What will the program print?"_s
                                 : u"x = -3. Сейчас будет проверено условие x mod 2 = 0. Что напечатает программа?"_s;
    const QStringList conditionAnswers =
        en ? QStringList{u"Line 7: This number is even"_s, u"Line 9: This number is odd"_s, u"Both lines"_s,
                         u"Nothing: the program stops"_s}
           : QStringList{u"Строку 7: Это четное число"_s, u"Строку 9: Это нечетное число"_s, u"Обе строки"_s,
                         u"Ничего: программа остановится"_s};
    const QString end = en ? u"Line 9 has been performed. What happens next?"_s : u"Строка 9 выполнена. Что будет дальше?"_s;
    const QStringList endAnswers =
        en ? QStringList{u"The program ends"_s, u"The program asks for x again"_s, u"The other branch runs too"_s}
           : QStringList{u"Программа закончится"_s, u"Программа снова спросит x"_s, u"Выполнится и другая ветвь"_s};
    const QString test = Told::test(u"-3"_s, false);
    const qsizetype branch = test.lastIndexOf(u". "_s) + 2;
    const QStringList steps{
        Told::Write,
        Told::read(u"-3"_s, u"-3"_s),
        test.left(branch)
            + (en ? u"x mod 2 = 0, that is -3 mod 2 = 0, that is -1 = 0, which is false. "_s
                  : u"x mod 2 = 0, то есть -3 mod 2 = 0, то есть -1 = 0, то есть ложь. "_s)
            + test.mid(branch)
            + (en ? u". Wrong. -3 mod 2 = -1; -1 = 0 is false: the else branch runs, line 9. "
                    "An if … else runs only one of its two branches."_s
                  : u". Неверно. -3 mod 2 = -1; -1 = 0 — ложь: выполняется ветвь else, строка 9. "
                    "if … else выполняет только одну из двух ветвей."_s),
        Told::WriteOdd,
        Told::End
            + (en ? u" Right. An if runs once: after the branch the program goes on to end. Right answers: 1 of 2."_s
                  : u" Верно. if выполняется один раз: после ветви программа идёт к end. Верных ответов: 1 из 2."_s),
    };
    const qsizetype before = records(u"event"_s).size();

    pressKey(VK_TAB);
    QTest::qWait(300);
    pressKey(VK_SPACE);
    QVERIFY(heard(1));
    pressKey(VK_SPACE); // step 1 asks for x
    QVERIFY2(windowInFront(Caption), "no input dialog in front");
    QTest::qWait(300);
    typeText(u"-3"_s);
    pressKey(VK_RETURN);
    QVERIFY(heard(2));
    // Both modes on, the test of x asks first (answered 3, "both lines"), then the end (1).
    for (const char answer : {'3', '1'}) {
        const qsizetype told = notifications().size();
        pressKey(VK_SPACE);
        QVERIFY2(windowInFront(question), "no question in front");
        QTest::qWait(300);
        QCOMPARE(notifications().size(), told); // nothing is performed while it asks
        pressKey(answer);
        QVERIFY(heard(told + 1));
        if (answer == '3') {
            pressKey(VK_SPACE); // the odd branch
            QVERIFY(heard(told + 2));
        }
    }
    QTest::qWait(500);
    QCOMPARE(notifications(), steps);

    // The focus, with the window it enters: the answer first in each question, in the dialog
    // titled so, described by the question and holding it and the answers.
    QList<QStringList> focused;
    for (const QStringList &event : records(u"event"_s).mid(before))
        if (event.value(0).toInt() == FocusChangedEvent)
            focused << (event.value(2) == question ? event.mid(1) : event.mid(1, 1));
    const auto asked = [&](const QString &text, const QStringList &answers) {
        return QStringList{answers.first(), question, text, (QStringList{text} + answers).join(u" | "_s)};
    };
    const QList<QStringList> expected{{u"Start"_s},
                                      {u"Next"_s},
                                      {Prompt},
                                      {u"Next"_s},
                                      asked(condition, conditionAnswers),
                                      {u"Next"_s},
                                      asked(end, endAnswers),
                                      {u"Start"_s}};
    QCOMPARE(focused, expected);
}

QTEST_MAIN(ProgramHeardTest)
#include "tst_program_heard.moc"
