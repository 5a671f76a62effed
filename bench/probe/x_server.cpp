/*
 * Turns the X event stream into a time-stamped log of what happens to top-level windows, with
 * waits built on it. Events are read in pump() alone, which passes each to handle(); waitFor(),
 * sleep() and lastPaintBeforeQuiet() loop over pump(). The code here only appends to events, so an
 * index taken earlier still marks the same place.
 */
#include "x_server.h"

#include "basics.h"

#include <X11/extensions/XTest.h>

#include <algorithm>
#include <cmath>
#include <poll.h>

namespace {

int ignoreErrors(Display *, XErrorEvent *)
{
    return 0; // a window may go away between its event and our request about it
}

} // namespace

Server::Server()
{
    dpy = XOpenDisplay(nullptr);
    if (!dpy)
        fail("cannot open the display");
    root = DefaultRootWindow(dpy);
    int error, major, minor;
    if (!XDamageQueryExtension(dpy, &damageEvent, &error))
        fail("the X server has no Damage extension");
    if (!XTestQueryExtension(dpy, &error, &error, &major, &minor))
        fail("the X server has no XTest extension");
    // Xlib's default handler would end the program on such an error. The handler holds for the
    // whole process, not for this display alone.
    XSetErrorHandler(ignoreErrors);
    XSelectInput(dpy, root, SubstructureNotifyMask);
    XSync(dpy, False);
}

void Server::pump(double deadline)
{
    XFlush(dpy);
    // Events already in Xlib's queue no longer show on the socket, so poll could sleep although
    // there is work.
    if (!XPending(dpy)) {
        pollfd p{ConnectionNumber(dpy), POLLIN, 0};
        const double wait = deadline - nowMs();
        // Rounded up: 0.4 ms cut to 0 would make the callers' loops spin until the deadline.
        if (wait > 0)
            poll(&p, 1, int(std::ceil(wait)));
    }
    while (XPending(dpy)) {
        XEvent e;
        XNextEvent(dpy, &e);
        handle(e, nowMs());
    }
}

bool Server::waitFor(double deadline, const std::function<bool()> &done)
{
    // Tested before the clock, so a condition met by the last pump() counts even when the deadline
    // has passed.
    while (!done()) {
        if (nowMs() >= deadline)
            return false;
        pump(deadline);
    }
    return true;
}

void Server::sleep(double ms)
{
    const double deadline = nowMs() + ms;
    // pump() returns early when something arrives, hence the loop.
    while (nowMs() < deadline)
        pump(deadline);
}

std::optional<size_t> Server::find(size_t from, const std::function<bool(const Event &)> &match) const
{
    for (size_t i = from; i < events.size(); ++i)
        if (match(events[i]))
            return i;
    return std::nullopt;
}

double Server::lastPaintBeforeQuiet(size_t from, double since, double quietMs, double limitMs)
{
    double last = since;
    const double limit = nowMs() + limitMs;
    // With since 1000, quietMs 200 and a paint at 1150, the wait moves from 1200 to 1350 and the
    // result is 1150. A paint in any watched window counts, and limitMs ends the wait even if
    // painting goes on.
    for (size_t seen = from;;) {
        for (; seen < events.size(); ++seen)
            if (events[seen].kind == Event::Damage)
                last = std::max(last, events[seen].time);
        const double now = nowMs();
        if (now >= last + quietMs || now >= limit)
            return last;
        pump(std::min(last + quietMs, limit));
    }
}

void Server::handle(const XEvent &e, double t)
{
    switch (e.type) {
    case CreateNotify:
        // Watch every top-level from its creation on, so that no early paint is missed.
        if (e.xcreatewindow.parent == root && !e.xcreatewindow.override_redirect)
            damages[e.xcreatewindow.window] =
                XDamageCreate(dpy, e.xcreatewindow.window, XDamageReportNonEmpty);
        return;
    case MapNotify:
        // Being in damages is what marks a window as watched; Unmap and Destroy go by it too.
        if (!e.xmap.override_redirect && damages.count(e.xmap.window))
            events.push_back({Event::Map, e.xmap.window, t});
        return;
    case UnmapNotify:
        if (damages.count(e.xunmap.window))
            events.push_back({Event::Unmap, e.xunmap.window, t});
        return;
    case DestroyNotify:
        if (damages.erase(e.xdestroywindow.window))
            events.push_back({Event::Destroy, e.xdestroywindow.window, t});
        return;
    default:
        // The server assigns extension event codes at run time, so this can't be a case label.
        if (e.type == damageEvent + XDamageNotify) {
            const auto &d = reinterpret_cast<const XDamageNotifyEvent &>(e);
            XDamageSubtract(dpy, d.damage, None, None); // so that the next paint reports again
            events.push_back({Event::Damage, d.drawable, t});
        }
        return;
    }
}
