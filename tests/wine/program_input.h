#pragma once
// What the tests of the real if-demo.exe share: starting it as a user does, with its
// environment as shipped; its windows found by title; and the system's own input (SendInput),
// as a mouse and a keyboard make it, which reaches whatever window is in front.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTest>

#include <initializer_list>
#include <vector>

#include <windows.h>

// As shipped: no Qt settings of the test run, and only the system's folders on the path, so
// that every DLL and plugin must come from the zip.
inline QProcessEnvironment shippedEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString &name : env.keys())
        if (name.startsWith(QLatin1String("QT_")))
            env.remove(name);
    env.insert(QStringLiteral("PATH"), QStringLiteral("C:\\windows\\system32;C:\\windows"));
    return env;
}

// A top-level window titled so; with a process id, only one of that process, so that a window
// left by another program (a row or a test that failed before) is never taken for this one.
inline HWND findWindow(const QString &title, qint64 pid = 0)
{
    const auto *text = reinterpret_cast<const wchar_t *>(title.utf16());
    for (HWND w = FindWindowExW(nullptr, nullptr, nullptr, text); w; w = FindWindowExW(nullptr, w, nullptr, text)) {
        DWORD owner = 0;
        GetWindowThreadProcessId(w, &owner);
        if (!pid || owner == DWORD(pid))
            return w;
    }
    return nullptr;
}

// Starts the program in the temporary folder, as a user would from anywhere, and waits for its
// window titled so: the window, or none and why in failure.
inline HWND startProgram(QProcess &program, const QString &exe, const QString &title,
                         const QProcessEnvironment &env, QString &failure)
{
    if (!QFile::exists(exe)) {
        failure = exe + QStringLiteral(" is missing: bash scripts/windows makes the zip");
        return nullptr;
    }
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(QDir::tempPath());
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(exe, {});
    if (!program.waitForStarted(20000)) {
        failure = program.errorString();
        return nullptr;
    }
    HWND w = nullptr;
    const qint64 pid = program.processId();
    if (!QTest::qWaitFor([&] { return (w = findWindow(title, pid)) && IsWindowVisible(w); }, 30000)) {
        failure = QStringLiteral("no window titled as designed");
        return nullptr;
    }
    return w;
}

inline void sendInputs(std::initializer_list<INPUT> inputs)
{
    std::vector<INPUT> all(inputs);
    SendInput(UINT(all.size()), all.data(), sizeof(INPUT));
}

inline INPUT mouse(DWORD flags)
{
    INPUT in = {};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = flags;
    return in;
}

// A virtual key, or with unicode set the character itself, whatever the keyboard's layout.
inline INPUT key(WORD vk, bool up, wchar_t unicode = 0)
{
    INPUT in = {};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = unicode ? 0 : vk;
    in.ki.wScan = unicode;
    in.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0) | (unicode ? KEYEVENTF_UNICODE : 0);
    return in;
}

inline void pressKey(WORD vk)
{
    sendInputs({key(vk, false), key(vk, true)});
}

inline void typeText(const QString &text)
{
    for (QChar c : text)
        sendInputs({key(0, false, c.unicode()), key(0, true, c.unicode())});
}

// The window titled so once it is shown and in front, or none within ten seconds.
inline HWND windowInFront(const QString &title)
{
    HWND w = nullptr;
    const bool shown = QTest::qWaitFor([&] {
        return (w = findWindow(title)) && IsWindowVisible(w) && GetForegroundWindow() == w;
    }, 10000);
    return shown ? w : nullptr;
}
