#pragma once
// What the X server tells about top-level windows: mapped, unmapped, destroyed, painted (the
// Damage extension, on every top-level from its creation on).

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <functional>
#include <map>
#include <optional>
#include <vector>

struct Event
{
    enum Kind { Map, Unmap, Destroy, Damage } kind;
    Window window;
    double time; // when it reached us, ms on the monotonic clock
};

class Server
{
public:
    Server();
    // Handles what the server has sent, waiting until deadline at most for something to come.
    void pump(double deadline);
    bool waitFor(double deadline, const std::function<bool()> &done);
    void sleep(double ms);
    // The first event at or after index from that matches, if any.
    std::optional<size_t> find(size_t from, const std::function<bool(const Event &)> &match) const;
    // Waits until nothing has been painted for quietMs; returns when the last paint since
    // event index from came (or since, if none has).
    double lastPaintBeforeQuiet(size_t from, double since, double quietMs, double limitMs);

    Display *dpy;
    Window root;
    std::vector<Event> events;

private:
    void handle(const XEvent &e, double t);

    int damageEvent = 0;
    std::map<Window, Damage> damages;
};
