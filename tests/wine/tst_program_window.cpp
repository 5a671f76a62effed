// The real if-demo.exe, copied alone from the zip, as a user meets it on Windows: its window's
// title, client area, frame and place on the screen, and a run by hand through real clicks
// and keys (the system's input queue, as a mouse and a keyboard make them) with the real
// dialog. The screen's text is read back the way a user copies it: click, Ctrl+A, Ctrl+C.
// Screenshots go to the build's screenshots folder. Under Wine here; Windows itself too.

#include "support/program_texts.h"

#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include <windows.h>

using namespace Qt::StringLiterals;

namespace {

// Client coordinates of the controls: the page starts at 4,24 inside the tabs.
constexpr QPoint Page(4, 24);
constexpr QPoint ButtonBar = Page + QPoint(0, 471);
const QPoint StartButton = ButtonBar + QPoint(40, 21);
const QPoint NextButton = ButtonBar + QPoint(118, 21);
const QPoint Screen = Page + QPoint(481 + 1 + 207, 27 + 177 + 25 + 120);

HWND findWindow(const QString &title)
{
    return FindWindowW(nullptr, reinterpret_cast<const wchar_t *>(title.utf16()));
}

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

void sendInputs(std::initializer_list<INPUT> inputs)
{
    std::vector<INPUT> all(inputs);
    SendInput(UINT(all.size()), all.data(), sizeof(INPUT));
}

INPUT mouse(DWORD flags)
{
    INPUT in = {};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = flags;
    return in;
}

INPUT key(WORD vk, bool up, wchar_t unicode = 0)
{
    INPUT in = {};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = unicode ? 0 : vk;
    in.ki.wScan = unicode;
    in.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0) | (unicode ? KEYEVENTF_UNICODE : 0);
    return in;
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

private:
    void click(QPoint client);
    void type(const QString &text);
    void chord(WORD modifier, WORD vk);
    void shoot(const QString &name);

    QProcess program;
    HWND window = nullptr;
};

void ProgramWindowTest::initTestCase()
{
    QVERIFY(QDir().mkpath(QStringLiteral(SCREENSHOT_DIR)));
    const QString exe = QStringLiteral(IFDEMO_PROGRAM);
    QVERIFY2(QFile::exists(exe), qPrintable(exe + u" is missing: bash scripts/windows makes the zip"_s));

    // As shipped: no Qt settings of the test run, and only the system's folders on the
    // path, so that nothing but Windows' own DLLs can be found.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString &name : env.keys())
        if (name.startsWith(u"QT_"_s))
            env.remove(name);
    env.insert(u"PATH"_s, u"C:\\windows\\system32;C:\\windows"_s);
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(QDir::tempPath());
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(exe, {});
    QVERIFY2(program.waitForStarted(20000), qPrintable(program.errorString()));
    QVERIFY2(QTest::qWaitFor([this] { return (window = findWindow(Title)) && IsWindowVisible(window); }, 30000),
             "no window titled as designed");
    QTest::qWait(500); // painted
}

void ProgramWindowTest::cleanupTestCase()
{
    if (window)
        PostMessageW(window, WM_CLOSE, 0, 0);
    if (program.state() != QProcess::NotRunning) {
        if (!program.waitForFinished(15000)) {
            program.kill();
            program.waitForFinished(5000);
            QFAIL("the program did not end when its window was closed");
        }
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }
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
    HWND dialog = nullptr;
    QVERIFY2(QTest::qWaitFor([&] {
                 return (dialog = findWindow(Caption)) && IsWindowVisible(dialog) && GetForegroundWindow() == dialog;
             }, 10000),
             "no input dialog in front");
    QTest::qWait(300);
    shoot(u"wine-dialog"_s);
    type(u"7"_s);
    sendInputs({key(VK_RETURN, false), key(VK_RETURN, true)});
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

void ProgramWindowTest::click(QPoint client)
{
    POINT p{client.x(), client.y()};
    ClientToScreen(window, &p);
    SetCursorPos(p.x, p.y);
    QTest::qWait(50);
    sendInputs({mouse(MOUSEEVENTF_LEFTDOWN), mouse(MOUSEEVENTF_LEFTUP)});
}

void ProgramWindowTest::type(const QString &text)
{
    for (QChar c : text)
        sendInputs({key(0, false, c.unicode()), key(0, true, c.unicode())});
}

void ProgramWindowTest::chord(WORD modifier, WORD vk)
{
    sendInputs({key(modifier, false), key(vk, false), key(vk, true), key(modifier, true)});
    QTest::qWait(100);
}

void ProgramWindowTest::shoot(const QString &name)
{
    RECT r;
    GetWindowRect(window, &r);
    const QRect frame = toQRect(r);
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    QVERIFY(!shot.isNull());
    const QString file = QStringLiteral(SCREENSHOT_DIR) + u'/' + name + u".png"_s;
    QVERIFY(shot.save(file));
    qInfo("screenshot: %s", qPrintable(file));
}

QTEST_MAIN(ProgramWindowTest)
#include "tst_program_window.moc"
