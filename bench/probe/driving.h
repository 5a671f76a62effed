#pragma once
// Driving the program as a learner would: the pointer, the mouse button, the keys (XTest),
// and the frame each of them is answered with.

#include "basics.h"
#include "launch.h"
#include "window/layout.h"
#include "x_server.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <functional>
#include <optional>
#include <string>

struct Frame
{
    double first = 0, last = 0; // first and last paint of the frame, ms on the monotonic clock
};

class Driver
{
public:
    Driver(Server &s, const Shown &w) : s(s), w(w) {}

    // Clicks a button (its place in the bar, layout::bbStart ...) at its centre (pointer over
    // it, press, release, each left to paint) and returns the frame that follows the release,
    // the moment a button answers.
    Frame click(const layout::Place &button, const std::function<bool(size_t)> &ready = nullptr)
    {
        return clickAt(layout::buttonX(button), layout::buttonY(button), ready);
    }

    // Clicks at x,y of the client area: pointer there, press, release, each left to paint.
    Frame clickAt(int x, int y, const std::function<bool(size_t)> &ready = nullptr)
    {
        XTestFakeMotionEvent(s.dpy, -1, w.x + x, w.y + y, CurrentTime);
        settle();
        XTestFakeButtonEvent(s.dpy, 1, True, CurrentTime);
        settle();
        const size_t mark = s.events.size();
        XTestFakeButtonEvent(s.dpy, 1, False, CurrentTime);
        XFlush(s.dpy);
        input = nowMs();
        return frameAfter(mark, ready);
    }

    // Types digits and '-' into whatever has the keyboard, each key left to paint.
    void type(const std::string &text)
    {
        for (char c : text) {
            const KeyCode code = XKeysymToKeycode(s.dpy, c == '-' ? XK_minus : XK_0 + (c - '0'));
            XTestFakeKeyEvent(s.dpy, code, True, CurrentTime);
            XTestFakeKeyEvent(s.dpy, code, False, CurrentTime);
            XFlush(s.dpy);
            settle();
        }
    }

    // Presses and releases a key, timed from the press; returns the mark of the events before it.
    size_t pressKey(KeySym key)
    {
        const size_t mark = s.events.size();
        const KeyCode code = XKeysymToKeycode(s.dpy, key);
        XTestFakeKeyEvent(s.dpy, code, True, CurrentTime);
        XFlush(s.dpy);
        input = nowMs();
        XTestFakeKeyEvent(s.dpy, code, False, CurrentTime);
        return mark;
    }

    // Presses a key (F11) in the window and returns the frame that follows it, once the window
    // is `width` pixels wide: full screen and back.
    Frame keyToWidth(KeySym key, int width)
    {
        focus(w.window);
        const size_t mark = pressKey(key);
        return frameAfter(mark, [this, width](size_t) {
            XWindowAttributes a;
            return XGetWindowAttributes(s.dpy, w.window, &a) && a.width == width;
        });
    }

    // Presses Enter in the dialog; the dialog answers on the press, so the frame is timed
    // from it, and it ends once the dialog has gone.
    Frame enter() { return answer(XK_Return); }

    // Presses a key that answers the dialog on the press (Enter, or a question's digit) and
    // returns the frame that follows, once the dialog has gone.
    Frame answer(KeySym key)
    {
        const size_t mark = pressKey(key);
        return frameAfter(mark, [this](size_t m) {
            return bool(s.find(m, [this](const Event &e) {
                return (e.kind == Event::Unmap || e.kind == Event::Destroy) && e.window != w.window;
            }));
        });
    }

    // The next frame that comes with no input: a step of an automatic run.
    Frame nextFrame(const std::function<bool(size_t)> &ready = nullptr)
    {
        return frameAfter(s.events.size(), ready);
    }

    // A window other than the main one, mapped since mark and painted: the input dialog, or
    // the question.
    std::optional<Window> dialogSince(size_t mark) const
    {
        const auto map = s.find(mark, [this](const Event &e) { return e.kind == Event::Map && e.window != w.window; });
        if (!map)
            return std::nullopt;
        const Window dialog = s.events[*map].window;
        if (!s.find(*map, [&](const Event &e) { return e.kind == Event::Damage && e.window == dialog; }))
            return std::nullopt;
        return dialog;
    }

    // Gives the dialog (or the window) the keyboard where the program has not: a window
    // manager's part.
    void focus(Window dialog)
    {
        Window focused;
        int revert;
        XGetInputFocus(s.dpy, &focused, &revert);
        if (focused != dialog) {
            XSetInputFocus(s.dpy, dialog, RevertToPointerRoot, CurrentTime);
            ++focusGiven;
        }
        XSync(s.dpy, False);
    }

    double input = 0;   // when the last click or Enter was sent
    int focusGiven = 0; // how often focus() had to step in

private:
    void settle() { s.lastPaintBeforeQuiet(s.events.size(), nowMs(), QuietMs, 2000); }

    Frame frameAfter(size_t mark, const std::function<bool(size_t)> &ready)
    {
        std::optional<size_t> paint;
        if (!s.waitFor(nowMs() + 5000, [&] {
                paint = s.find(mark, [](const Event &e) { return e.kind == Event::Damage; });
                return paint && (!ready || ready(mark));
            }))
            fail("the program did not paint in time");
        Frame f;
        f.first = s.events[*paint].time;
        f.last = s.lastPaintBeforeQuiet(*paint, f.first, QuietMs, 5000);
        return f;
    }

    Server &s;
    const Shown &w;
};
