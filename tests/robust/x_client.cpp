/*
 * Acts on a program's windows from outside, over one Xlib connection opened by the constructor and
 * closed by the destructor. Callers check isConnected() first, then get a window id from
 * findWindow or waitForWindow and pass it to the other methods. Clicks and keys are faked in the
 * server through XTEST, while close requests and pings are client messages sent to the window. The
 * input and message methods end with XSync, which waits for the server, not for the program's
 * reaction.
 */
#include "x_client.h"

#include <QElapsedTimer>
#include <QThread>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace {

// Reads a window property; empty when the window has none (or has gone).
QByteArray property(Display *d, Window w, Atom name, Atom type)
{
    Atom actualType = None;
    int format = 0;
    unsigned long items = 0, rest = 0;
    unsigned char *data = nullptr;
    QByteArray value;
    // The length 1024 counts 32-bit units, so at most 4096 bytes of a value are read. A property
    // of another type yields zero items and so an empty result.
    if (XGetWindowProperty(d, w, name, 0, 1024, False, type, &actualType, &format, &items, &rest, &data) == Success
        && data) {
        // Xlib hands over format 32 items as C longs, whatever their size on the wire: with 8-byte
        // longs one process id gives 8 bytes, while a 10-byte UTF-8 title gives 10.
        value = QByteArray(reinterpret_cast<const char *>(data), int(items * (format == 32 ? sizeof(long) : format / 8)));
        XFree(data);
    }
    return value;
}

// A window that disappears while we look at it must not end the test.
int ignoreErrors(Display *, XErrorEvent *) { return 0; }

} // namespace

XClient::XClient()
{
    display = XOpenDisplay(nullptr);
    if (display) {
        root = DefaultRootWindow(display);
        // The handler holds for the whole process and replaces Xlib's default one, which would
        // exit.
        XSetErrorHandler(ignoreErrors);
        // Qt sends its answer to a ping to the root window, for those who listen to the
        // root's structure events.
        XSelectInput(display, root, StructureNotifyMask);
    }
}

XClient::~XClient()
{
    if (display)
        XCloseDisplay(display);
}

unsigned long XClient::atom(const char *name) const
{
    return XInternAtom(display, name, False);
}

unsigned long XClient::findWindow(qint64 pid, const QString &title) const
{
    // Only direct children of the root are searched, so a window that a window manager has put
    // inside a frame is not found.
    Window rootReturn = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    unsigned long found = 0;
    if (!XQueryTree(display, root, &rootReturn, &parent, &children, &count))
        return 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
        const Window w = children[i];
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, w, &attributes) || attributes.map_state != IsViewable)
            continue;
        const QByteArray pidValue = property(display, w, atom("_NET_WM_PID"), XA_CARDINAL);
        // A window without the property gives an empty array; the size test keeps the read within
        // bounds.
        if (pidValue.size() < int(sizeof(long)) || *reinterpret_cast<const long *>(pidValue.constData()) != pid)
            continue;
        const QByteArray name = property(display, w, atom("_NET_WM_NAME"), atom("UTF8_STRING"));
        if (QString::fromUtf8(name) == title)
            found = w;
    }
    if (children)
        XFree(children);
    return found;
}

unsigned long XClient::waitForWindow(qint64 pid, const QString &title, int timeoutMs) const
{
    QElapsedTimer clock;
    clock.start();
    // Searches before looking at the clock, so even a zero timeout gets one try.
    do {
        if (unsigned long w = findWindow(pid, title))
            return w;
        QThread::msleep(20);
    } while (clock.elapsed() < timeoutMs);
    return 0;
}

void XClient::click(unsigned long window, QPoint pos)
{
    int x = 0, y = 0;
    Window child = 0;
    // XTEST moves the pointer in screen coordinates: with the window at (100, 50), pos (10, 5)
    // becomes (110, 55).
    XTranslateCoordinates(display, window, root, pos.x(), pos.y(), &x, &y, &child);
    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XSync(display, False);
}

void XClient::focus(unsigned long window)
{
    // With no window manager nobody moves the focus: give it as a user's click would.
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    XSync(display, False);
}

void XClient::key(unsigned long keysym)
{
    // A keycode names a key, not a character, so the keyboard layout in force decides what is
    // typed.
    const KeyCode code = XKeysymToKeycode(display, keysym);
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    XSync(display, False);
}

void XClient::type(unsigned long window, const QString &text)
{
    focus(window);
    // Latin-1 keysyms equal their character codes: '7' is 0x37 in both.
    for (QChar c : text)
        key(c == u'-' ? XK_minus : c == u' ' ? XK_space : c.unicode());
}

void XClient::pressReturn(unsigned long window)
{
    focus(window);
    key(XK_Return);
}

void XClient::pressReturnThenClick(unsigned long focusWindow, unsigned long window, QPoint pos)
{
    focus(focusWindow);
    int x = 0, y = 0;
    Window child = 0;
    // The position and keycode are looked up before the first fake event, so no wait for a server
    // reply splits the burst.
    XTranslateCoordinates(display, window, root, pos.x(), pos.y(), &x, &y, &child);
    const KeyCode code = XKeysymToKeycode(display, XK_Return);
    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XSync(display, False);
}

void XClient::sendProtocol(unsigned long window, const char *protocol, long stamp)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = atom("WM_PROTOCOLS");
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(atom(protocol));
    event.xclient.data.l[1] = stamp;
    event.xclient.data.l[2] = long(window);
    // With an empty event mask the server delivers the message to the client that created the
    // window.
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
}

void XClient::requestClose(unsigned long window)
{
    sendProtocol(window, "WM_DELETE_WINDOW", CurrentTime);
}

bool XClient::ping(unsigned long window, int timeoutMs)
{
    // Shared by all instances and raised for each ping, so a late answer to ping 1 is not taken
    // for the answer to ping 2.
    static long serial = 0;
    const long stamp = ++serial;
    sendProtocol(window, "_NET_WM_PING", stamp); // the timestamp, echoed back

    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        // Empties the queue, dropping the root's other events, until the matching answer turns up.
        while (XPending(display)) {
            XEvent reply;
            XNextEvent(display, &reply);
            if (reply.type == ClientMessage && reply.xclient.window == root
                && Atom(reply.xclient.data.l[0]) == atom("_NET_WM_PING") && reply.xclient.data.l[1] == stamp)
                return true;
        }
        QThread::msleep(10);
    }
    return false;
}

QColor XClient::pixel(unsigned long window, QPoint pos) const
{
    XImage *image = XGetImage(display, window, pos.x(), pos.y(), 1, 1, AllPlanes, ZPixmap);
    // No image, as for a window that has gone, gives an invalid colour.
    if (!image)
        return QColor();
    // For example, 0xFF8000 splits into red 255, green 128, blue 0.
    const unsigned long value = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    // A 24-bit TrueColor visual: red, green, blue from the top byte down.
    return QColor(int((value >> 16) & 0xFF), int((value >> 8) & 0xFF), int(value & 0xFF));
}
