// The real if-demo.exe, copied alone from the zip, as a user meets it on Windows: its window's
// title, client area, frame and place on the screen, and a run by hand through real clicks
// and keys (the system's input queue, as a mouse and a keyboard make them) with the real
// dialog. The screen's text is read back the way a user copies it: click, Ctrl+A, Ctrl+C.
// And started with questions and explanations on: the taller window, the question, the strip.
// Screenshots go to the build's screenshots folder. Under Wine here; Windows itself too.

#include "support/program_texts.h"
#include "wine/program_input.h"
#include "window/layout.h"

#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>

#include <windows.h>

using namespace Qt::StringLiterals;

namespace {

// Client coordinates of the controls' centres.
constexpr QPoint StartButton(layout::buttonX(layout::bbStart), layout::buttonY(layout::bbStart));
constexpr QPoint NextButton(layout::buttonX(layout::bbNext), layout::buttonY(layout::bbNext));
constexpr QPoint Screen(layout::screenX(), layout::screenY());

QString windowText(HWND w)
{
    wchar_t text[256] = {};
    GetWindowTextW(w, text, 256);
    return QString::fromWCharArray(text);
}

QRect toQRect(const RECT &r)
{
    return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
}

} // namespace

class ProgramWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void windowAsDesigned();
    void runByHand();
    void withQuestionsAndExplanations();

private:
    void click(QPoint client);
    void click(HWND w, QPoint client);
    void chord(WORD modifier, WORD vk);
    void shoot(const QString &name);
    void shoot(HWND w, const QString &name);

    Program program;
    HWND window = nullptr;
};

void ProgramWindowTest::initTestCase()
{
    QVERIFY(QDir().mkpath(QStringLiteral(SCREENSHOT_DIR)));
    QString failure;
    window = startProgram(program, QStringLiteral(IFDEMO_PROGRAM), Title, shippedEnvironment(), failure);
    QVERIFY2(window, qPrintable(failure));
    QTest::qWait(500); // painted
}

void ProgramWindowTest::cleanupTestCase()
{
    if (window)
        PostMessageW(window, WM_CLOSE, 0, 0);
    if (!program.waitForFinished(15000)) {
        program.kill();
        program.waitForFinished(5000);
        QFAIL("the program did not end when its window was closed");
    }
    QCOMPARE(program.exitCode(), DWORD(0));
}

void ProgramWindowTest::windowAsDesigned()
{
    QCOMPARE(windowText(window), Title);
    RECT client, frame;
    QVERIFY(GetClientRect(window, &client));
    QCOMPARE(toQRect(client).size(), QSize(906, 541));

    // A close box only, and a drag of the frame's corner leaves the size as it is.
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    QVERIFY(style & WS_CAPTION);
    QVERIFY(style & WS_SYSMENU);
    QVERIFY(!(style & WS_MINIMIZEBOX));
    QVERIFY(!(style & WS_MAXIMIZEBOX));
    QVERIFY(GetWindowRect(window, &frame));
    SetCursorPos(frame.right - 2, frame.bottom - 2);
    QTest::qWait(50);
    sendInputs({mouse(MOUSEEVENTF_LEFTDOWN)});
    for (int step = 1; step <= 5; ++step) {
        QTest::qWait(30);
        SetCursorPos(frame.right - 2 + 20 * step, frame.bottom - 2 + 20 * step);
        sendInputs({mouse(MOUSEEVENTF_MOVE)});
    }
    sendInputs({mouse(MOUSEEVENTF_LEFTUP)});
    QTest::qWait(300);
    QVERIFY(GetClientRect(window, &client));
    QCOMPARE(toQRect(client).size(), QSize(906, 541));

    // The frame, title bar included, centred on the work area of its screen. Windows 10 and
    // 11 draw the resize borders at the sides and the bottom invisible, and Qt centres what
    // shows: the title bar over the client area. (Wine draws those borders.)
    QVERIFY(GetWindowRect(window, &frame));
    POINT origin{0, 0};
    QVERIFY(ClientToScreen(window, &origin));
    const QRect f = toQRect(frame);
    const QRect shown(QPoint(origin.x, f.top()), QPoint(origin.x + 905, origin.y + 540));
    QVERIFY2(shown.height() > 541 + 15, "no title bar");
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    QVERIFY(GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor));
    const QRect work = toQRect(monitor.rcWork);
    const QPoint off = shown.center() - work.center();
    QVERIFY2(qAbs(off.x()) <= 1 && qAbs(off.y()) <= 1,
             qPrintable(u"frame %1,%2 %3x%4 (shown %5x%6) off the work area's centre by %7,%8"_s
                            .arg(f.x()).arg(f.y()).arg(f.width()).arg(f.height())
                            .arg(shown.width()).arg(shown.height()).arg(off.x()).arg(off.y())));
    shoot(u"wine-start"_s);
}

void ProgramWindowTest::runByHand()
{
    click(StartButton);
    QTest::qWait(300);
    click(NextButton); // step 1 asks for x
    HWND dialog = windowInFront(Caption);
    QVERIFY2(dialog, "no input dialog in front");
    QTest::qWait(300);
    shoot(u"wine-dialog"_s);
    typeText(u"7"_s);
    pressKey(VK_RETURN);
    QVERIFY2(QTest::qWaitFor([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }, 10000),
             "the dialog stayed open");
    for (int step = 0; step < 3; ++step) { // the test of x, the odd branch, the end
        QTest::qWait(300);
        click(NextButton);
    }
    QTest::qWait(500);
    shoot(u"wine-end"_s);

    // What the screen shows, copied as a user copies it.
    QGuiApplication::clipboard()->clear();
    click(Screen);
    QTest::qWait(200);
    chord(VK_CONTROL, 'A');
    chord(VK_CONTROL, 'C');
    QString copied;
    QVERIFY2(QTest::qWaitFor([&] { return !(copied = QGuiApplication::clipboard()->text()).isEmpty(); }, 5000),
             "nothing was copied from the screen");
    copied.remove(u'\r');
    QCOMPARE(copied, QStringList({Prompt + u"7"_s, Odd, Done}).join(u'\n'));
}

// Started with --questions --explain: the window taller by the explanation's strip, the
// question before the if, answered by its digit, and the strip after it (screenshots
// wine-question and wine-explained).
void ProgramWindowTest::withQuestionsAndExplanations()
{
    Program modes;
    QString failure;
    HWND w = startProgram(modes, QStringLiteral(IFDEMO_PROGRAM), Title, shippedEnvironment(), failure,
                          {u"--questions"_s, u"--explain"_s});
    QVERIFY2(w, qPrintable(failure));
    const auto closed = qScopeGuard([&] {
        PostMessageW(w, WM_CLOSE, 0, 0);
        if (!modes.waitForFinished(15000))
            modes.kill();
    });
    QTest::qWait(500); // painted
    RECT client;
    QVERIFY(GetClientRect(w, &client));
    QCOMPARE(toQRect(client).size(), QSize(layout::ClientWidth, layout::StripClientHeight));
    click(w, StartButton);
    QTest::qWait(300);
    click(w, NextButton);
    HWND dialog = windowInFront(Caption);
    QVERIFY2(dialog, "no input dialog in front");
    QTest::qWait(300);
    typeText(u"-3"_s);
    pressKey(VK_RETURN);
    QVERIFY2(QTest::qWaitFor([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }, 10000),
             "the dialog stayed open");
    QTest::qWait(300);
    click(w, NextButton); // the test of x asks first
    HWND question = windowInFront(ExpectEnglish ? u"Question"_s : u"Вопрос"_s);
    QVERIFY2(question, "no question in front");
    QTest::qWait(300);
    shoot(w, u"wine-question"_s);
    pressKey('3');
    QVERIFY2(QTest::qWaitFor([&] { return !IsWindow(question) || !IsWindowVisible(question); }, 10000),
             "the question stayed open");
    QTest::qWait(500);
    shoot(w, u"wine-explained"_s);
}

void ProgramWindowTest::click(QPoint client)
{
    click(window, client);
}

void ProgramWindowTest::click(HWND w, QPoint client)
{
    POINT p{client.x(), client.y()};
    ClientToScreen(w, &p);
    SetCursorPos(p.x, p.y);
    QTest::qWait(50);
    sendInputs({mouse(MOUSEEVENTF_LEFTDOWN), mouse(MOUSEEVENTF_LEFTUP)});
}

void ProgramWindowTest::chord(WORD modifier, WORD vk)
{
    sendInputs({key(modifier, false), key(vk, false), key(vk, true), key(modifier, true)});
    QTest::qWait(100);
}

void ProgramWindowTest::shoot(const QString &name)
{
    shoot(window, name);
}

void ProgramWindowTest::shoot(HWND w, const QString &name)
{
    RECT r;
    GetWindowRect(w, &r);
    const QRect frame = toQRect(r);
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    QVERIFY(!shot.isNull());
    const QString file = QStringLiteral(SCREENSHOT_DIR) + u'/' + name + (ExpectEnglish ? u"-en"_s : QString()) + u".png"_s;
    QVERIFY(shot.save(file));
    qInfo("screenshot: %s", qPrintable(file));
}

QTEST_MAIN(ProgramWindowTest)
#include "tst_program_window.moc"
