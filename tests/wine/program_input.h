#pragma once
// What the tests of the real if-demo.exe share: starting it as a user does, with its
// environment as shipped; its windows found by title; and the system's own input (SendInput),
// as a mouse and a keyboard make it, which reaches whatever window is in front.

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <initializer_list>
#include <string>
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

// The program under test, started by the system's own call and watched through its handle on
// the test's own thread. Not QProcess: it watches the process from Windows' thread pool (Qt 6.4's
// QWinEventNotifier), and under Wine a pool thread of that watch crashed the test now and then,
// posting an event (QCoreApplicationPrivate::lockThreadPostEventList) to an object not there.
class Program
{
public:
    Program() = default;
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;
    ~Program() { end(); }

    bool start(const QString &exe, const QStringList &arguments, const QProcessEnvironment &env,
               const QString &folder, QString &failure)
    {
        end();
        QStringList pairs = env.toStringList();
        std::sort(pairs.begin(), pairs.end(), [](const QString &a, const QString &b) {
            return a.compare(b, Qt::CaseInsensitive) < 0; // as Windows keeps its environment
        });
        std::wstring block;
        for (const QString &pair : pairs)
            block += pair.toStdWString() + L'\0';
        block += L'\0';
        std::wstring command = L'"' + QDir::toNativeSeparators(exe).toStdWString() + L'"';
        for (const QString &argument : arguments) // options only: nothing to quote
            command += L' ' + argument.toStdWString();
        const std::wstring dir = QDir::toNativeSeparators(folder).toStdWString();
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION info{};
        if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, CREATE_UNICODE_ENVIRONMENT,
                            block.data(), dir.c_str(), &startup, &info)) {
            failure = QStringLiteral("CreateProcess failed: error %1").arg(GetLastError());
            return false;
        }
        CloseHandle(info.hThread);
        process = info.hProcess;
        pid = info.dwProcessId;
        return true;
    }
    bool running() const { return process && WaitForSingleObject(process, 0) == WAIT_TIMEOUT; }
    qint64 processId() const { return pid; }
    // Whether it has ended (or was never started) within ms.
    bool waitForFinished(int ms) const { return !process || WaitForSingleObject(process, DWORD(ms)) == WAIT_OBJECT_0; }
    void kill() const
    {
        if (running())
            TerminateProcess(process, 1);
    }
    DWORD exitCode() const
    {
        DWORD code = STILL_ACTIVE;
        if (process)
            GetExitCodeProcess(process, &code);
        return code;
    }

private:
    // Ended by force if still running, and the handle let go.
    void end()
    {
        if (!process)
            return;
        kill();
        waitForFinished(5000);
        CloseHandle(process);
        process = nullptr;
        pid = 0;
    }

    HANDLE process = nullptr;
    qint64 pid = 0;
};

// Starts the program in the temporary folder, as a user would from anywhere, with the
// command line's options, and waits for its window titled so: the window, or none and why in
// failure.
inline HWND startProgram(Program &program, const QString &exe, const QString &title,
                         const QProcessEnvironment &env, QString &failure, const QStringList &arguments = {})
{
    if (!QFile::exists(exe)) {
        failure = exe + QStringLiteral(" is missing: bash scripts/windows makes the zip");
        return nullptr;
    }
    if (!program.start(exe, arguments, env, QDir::tempPath(), failure))
        return nullptr;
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
