// Starts a command (`ifdemo-first-frame COMMAND ARGS...`), waits for the first paint of the
// first top-level window mapped after it, then ends the process that owns that window (its
// _NET_WM_PID) with SIGKILL and waits for the command. COMMAND may be a wrapper such as
// `perf stat` or `perf record`, which then measures the program from exec to its first frame.
// Prints "mapped_ms first_frame_ms" from the fork on to standard error.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <chrono>
#include <cstdio>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

static double nowMs()
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

static int ignoreErrors(Display *, XErrorEvent *) { return 0; }

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s COMMAND [ARGS...]\n", argv[0]);
        return 2;
    }
    Display *dpy = XOpenDisplay(nullptr);
    int damageEvent, error;
    if (!dpy || !XDamageQueryExtension(dpy, &damageEvent, &error))
        return 2;
    XSetErrorHandler(ignoreErrors);
    const Window root = DefaultRootWindow(dpy);
    XSelectInput(dpy, root, SubstructureNotifyMask);
    XSync(dpy, False);

    const double start = nowMs();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    Window shown = 0;
    double mapped = 0;
    for (;;) {
        XEvent e;
        XNextEvent(dpy, &e);
        if (e.type == CreateNotify) {
            XDamageCreate(dpy, e.xcreatewindow.window, XDamageReportNonEmpty);
        } else if (e.type == MapNotify && !shown) {
            shown = e.xmap.window;
            mapped = nowMs() - start;
        } else if (e.type == damageEvent + XDamageNotify
                   && reinterpret_cast<XDamageNotifyEvent &>(e).drawable == shown && shown) {
            const double frame = nowMs() - start;
            Atom type;
            int format;
            unsigned long n, left;
            unsigned char *data = nullptr;
            XGetWindowProperty(dpy, shown, XInternAtom(dpy, "_NET_WM_PID", False), 0, 1, False,
                               XA_CARDINAL, &type, &format, &n, &left, &data);
            if (data && n == 1)
                kill(pid_t(*reinterpret_cast<unsigned long *>(data)), SIGKILL);
            else
                kill(child, SIGKILL);
            int status;
            waitpid(child, &status, 0);
            std::fprintf(stderr, "%.1f %.1f\n", mapped, frame);
            return 0;
        }
    }
}
