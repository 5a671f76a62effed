#pragma once
// A small X client that acts on another program's windows as a user and a window manager
// would: it finds them by process and title, clicks and types through XTEST, asks a window
// to close (WM_DELETE_WINDOW), pings it (_NET_WM_PING) and reads its pixels.

#include <QColor>
#include <QPoint>
#include <QString>

struct _XDisplay;

class XClient
{
public:
    XClient(); // connects to $DISPLAY
    ~XClient();
    XClient(const XClient &) = delete;
    XClient &operator=(const XClient &) = delete;

    bool isConnected() const { return display != nullptr; }

    // A mapped top-level window of process pid with this title, or 0.
    unsigned long findWindow(qint64 pid, const QString &title) const;
    // Waits up to timeoutMs for such a window; 0 when none came.
    unsigned long waitForWindow(qint64 pid, const QString &title, int timeoutMs) const;

    // A click of the left button at pos, in the window's own coordinates.
    void click(unsigned long window, QPoint pos);
    // Key presses into the window that has the keyboard focus: Latin-1 text, then keys.
    void type(unsigned long window, const QString &text);
    void pressReturn(unsigned long window);
    // Return into the focused window and a click on another at once, in one burst, as a
    // quick hand gives them: the program reads both before it has acted on the first.
    void pressReturnThenClick(unsigned long focusWindow, unsigned long window, QPoint pos);

    // The window manager's close request.
    void requestClose(unsigned long window);
    // True when the window's program answers a _NET_WM_PING within timeoutMs.
    bool ping(unsigned long window, int timeoutMs);

    QColor pixel(unsigned long window, QPoint pos) const;

private:
    void focus(unsigned long window);
    void key(unsigned long keysym);
    unsigned long atom(const char *name) const;
    // A WM_PROTOCOLS client message, as a window manager sends it.
    void sendProtocol(unsigned long window, const char *protocol, long stamp);

    _XDisplay *display = nullptr;
    unsigned long root = 0;
};
