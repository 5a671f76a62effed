/*
 * Starts a program and follows the recorded X events to its window's first paint. Both waits share
 * one deadline, counted from the process's start, and either one running out ends the probe.
 */
#include "launch.h"

#include "basics.h"

Shown launch(Server &s, const std::string &path, const std::vector<std::string> &arguments)
{
    Shown w;
    // Taken before the spawn, so that the window's mapping cannot come before the mark.
    const size_t mark = s.events.size();
    w.process = spawn(path, arguments);
    std::optional<size_t> map;
    if (!s.waitFor(w.process.start + TimeoutMs, [&] {
            return bool(map = s.find(mark, [](const Event &e) { return e.kind == Event::Map; }));
        }))
        fail(path + ": no window was mapped");
    w.window = s.events[*map].window;
    w.mapped = s.events[*map].time;
    std::optional<size_t> paint;
    if (!s.waitFor(w.process.start + TimeoutMs, [&] {
            return bool(paint = s.find(*map, [&](const Event &e) {
                            return e.kind == Event::Damage && e.window == w.window;
                        }));
        }))
        fail(path + ": the window was never painted");
    w.firstFrame = s.events[*paint].time;
    Window child;
    XTranslateCoordinates(s.dpy, w.window, s.root, 0, 0, &w.x, &w.y, &child);
    return w;
}
