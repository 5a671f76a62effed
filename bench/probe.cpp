// The benchmark's X client. It starts one program at a time on the X server named by DISPLAY
// and watches it from outside: when its window is mapped and first painted (the Damage
// extension), what it holds and spends (/proc), and, driven by synthetic clicks and keys
// (XTest) as a learner would drive it, how soon each step shows and how an automatic run is
// paced. The programs are not built for it and know nothing of it. It prints one table.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cstdarg>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

double nowMs()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

[[noreturn]] void fail(const std::string &what)
{
    std::fprintf(stderr, "probe: %s\n", what.c_str());
    std::exit(1);
}

void note(const char *format, ...) __attribute__((format(printf, 1, 2)));
void note(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
    std::fflush(stderr);
}

// ---------------------------------------------------------------------------------------
// What the X server tells about top-level windows: mapped, unmapped, destroyed, painted.

struct Event
{
    enum Kind { Map, Unmap, Destroy, Damage } kind;
    Window window;
    double time; // when it reached us, ms on the monotonic clock
};

int ignoreErrors(Display *, XErrorEvent *)
{
    return 0; // a window may go away between its event and our request about it
}

class Server
{
public:
    Server()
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
        XSetErrorHandler(ignoreErrors);
        XSelectInput(dpy, root, SubstructureNotifyMask);
        XSync(dpy, False);
    }

    // Handles what the server has sent, waiting until deadline at most for something to come.
    void pump(double deadline)
    {
        XFlush(dpy);
        if (!XPending(dpy)) {
            pollfd p{ConnectionNumber(dpy), POLLIN, 0};
            const double wait = deadline - nowMs();
            if (wait > 0)
                poll(&p, 1, int(std::ceil(wait)));
        }
        while (XPending(dpy)) {
            XEvent e;
            XNextEvent(dpy, &e);
            handle(e, nowMs());
        }
    }

    bool waitFor(double deadline, const std::function<bool()> &done)
    {
        while (!done()) {
            if (nowMs() >= deadline)
                return false;
            pump(deadline);
        }
        return true;
    }

    void sleep(double ms)
    {
        const double deadline = nowMs() + ms;
        while (nowMs() < deadline)
            pump(deadline);
    }

    // The first event at or after index from that matches, if any.
    std::optional<size_t> find(size_t from, const std::function<bool(const Event &)> &match) const
    {
        for (size_t i = from; i < events.size(); ++i)
            if (match(events[i]))
                return i;
        return std::nullopt;
    }

    // Waits until nothing has been painted for quietMs; returns when the last paint since
    // event index from came (or since, if none has).
    double lastPaintBeforeQuiet(size_t from, double since, double quietMs, double limitMs)
    {
        double last = since;
        const double limit = nowMs() + limitMs;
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

    Display *dpy;
    Window root;
    std::vector<Event> events;

private:
    void handle(const XEvent &e, double t)
    {
        switch (e.type) {
        case CreateNotify:
            // Watch every top-level from its creation on, so that no early paint is missed.
            if (e.xcreatewindow.parent == root && !e.xcreatewindow.override_redirect)
                damages[e.xcreatewindow.window] =
                    XDamageCreate(dpy, e.xcreatewindow.window, XDamageReportNonEmpty);
            return;
        case MapNotify:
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
            if (e.type == damageEvent + XDamageNotify) {
                const auto &d = reinterpret_cast<const XDamageNotifyEvent &>(e);
                XDamageSubtract(dpy, d.damage, None, None); // so that the next paint reports again
                events.push_back({Event::Damage, d.drawable, t});
            }
            return;
        }
    }

    int damageEvent = 0;
    std::map<Window, Damage> damages;
};

// ---------------------------------------------------------------------------------------
// The process: start, stop, and what /proc says of it.

struct Usage
{
    std::map<int, std::pair<long, double>> threads; // tid -> (context switches, CPU ms)
    std::map<int, std::string> names;
};

Usage usageOf(pid_t pid)
{
    Usage u;
    const std::string dir = "/proc/" + std::to_string(pid) + "/task";
    DIR *d = opendir(dir.c_str());
    if (!d)
        return u;
    while (dirent *entry = readdir(d)) {
        if (entry->d_name[0] == '.')
            continue;
        const std::string task = dir + "/" + entry->d_name;
        long switches = 0;
        std::ifstream status(task + "/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0 || line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
                switches += std::stol(line.substr(line.find(':') + 1));
        double ns = 0;
        std::ifstream(task + "/schedstat") >> ns; // time on a CPU, in ns
        u.threads[std::atoi(entry->d_name)] = {switches, ns / 1e6};
        std::getline(std::ifstream(task + "/comm"), u.names[std::atoi(entry->d_name)]);
    }
    closedir(d);
    return u;
}

struct Spent
{
    long switches = 0;
    double cpuMs = 0;
    int threads = 0;
    std::string woken; // the threads that woke, with their counts
};

// What the threads alive at the end did since the start (a thread born in between counts whole).
Spent spentBetween(const Usage &before, const Usage &after)
{
    Spent s;
    for (const auto &[tid, now] : after.threads) {
        const auto was = before.threads.find(tid);
        const std::pair<long, double> base = was == before.threads.end() ? std::pair{0L, 0.0} : was->second;
        s.switches += now.first - base.first;
        s.cpuMs += now.second - base.second;
        if (now.first != base.first)
            s.woken += "; " + after.names.at(tid) + " " + std::to_string(now.first - base.first);
    }
    s.threads = int(after.threads.size());
    return s;
}

struct Memory
{
    double rss = 0, anon = 0, file = 0, shmem = 0; // MiB
};

Memory memoryOf(pid_t pid)
{
    Memory m;
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        const auto value = [&] { return std::stod(line.substr(line.find(':') + 1)) / 1024.0; };
        if (line.rfind("VmRSS:", 0) == 0)
            m.rss = value();
        else if (line.rfind("RssAnon:", 0) == 0)
            m.anon = value();
        else if (line.rfind("RssFile:", 0) == 0)
            m.file = value();
        else if (line.rfind("RssShmem:", 0) == 0)
            m.shmem = value();
    }
    return m;
}

struct Process
{
    pid_t pid = 0;
    double start = 0;

    bool alive() const
    {
        int status;
        return pid > 0 && waitpid(pid, &status, WNOHANG) == 0;
    }

    void stop()
    {
        if (pid <= 0)
            return;
        kill(-pid, SIGTERM);
        for (int i = 0; i < 300; ++i) {
            int status;
            if (waitpid(pid, &status, WNOHANG) != 0) {
                pid = 0;
                return;
            }
            usleep(10000);
        }
        kill(-pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        pid = 0;
    }
};

Process spawn(const std::string &path)
{
    Process p;
    p.start = nowMs();
    p.pid = fork();
    if (p.pid < 0)
        fail("fork failed");
    if (p.pid == 0) {
        setpgid(0, 0); // its own group, so that stop() ends whatever it started too
        execl(path.c_str(), path.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    return p;
}

// ---------------------------------------------------------------------------------------
// A program on the screen.

constexpr double QuietMs = 30;     // a frame is over once nothing has been painted for this long
constexpr double SettleMs = 500;   // memory is read this long after the first frame
constexpr double TimeoutMs = 20000;

struct Shown
{
    Process process;
    Window window = 0;
    int x = 0, y = 0; // client area on the screen
    double mapped = 0, firstFrame = 0;
};

Shown launch(Server &s, const std::string &path)
{
    Shown w;
    const size_t mark = s.events.size();
    w.process = spawn(path);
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

// ---------------------------------------------------------------------------------------
// Driving the program as a learner would: the pointer, the mouse button, the keys.

struct Frame
{
    double first = 0, last = 0; // first and last paint of the frame, ms on the monotonic clock
};

class Driver
{
public:
    Driver(Server &s, const Shown &w) : s(s), w(w) {}

    // The button bar sits at 0,471 of the page, the page at 4,24 of the client area; bbStart
    // is at 0,1 81x40 in the bar, bbNext 81,1 75x40, bbStop 156,1, bbAuto 249,1, bbPauseAuto 330,1.
    enum Button { Start, Next, Stop, Auto, Pause };

    // Clicks a button (pointer over it, press, release, each left to paint) and returns the
    // frame that follows the release, the moment a button answers.
    Frame click(Button b, const std::function<bool(size_t)> &ready = nullptr)
    {
        static const int left[] = {0, 81, 156, 249, 330}, width[] = {81, 75, 75, 81, 81};
        return clickAt(4 + left[b] + width[b] / 2, 24 + 471 + 1 + 20, ready);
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

    // Presses Enter in the dialog; the dialog answers on the press, so the frame is timed
    // from it, and it ends once the dialog has gone.
    Frame enter()
    {
        const size_t mark = s.events.size();
        const KeyCode code = XKeysymToKeycode(s.dpy, XK_Return);
        XTestFakeKeyEvent(s.dpy, code, True, CurrentTime);
        XFlush(s.dpy);
        input = nowMs();
        XTestFakeKeyEvent(s.dpy, code, False, CurrentTime);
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

    // A window other than the main one, mapped since mark and painted: the input dialog.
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

    // Gives the dialog the keyboard where the program has not: a window manager's part.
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

// ---------------------------------------------------------------------------------------
// Figures.

double median(std::vector<double> v)
{
    if (v.empty())
        return NAN;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double worst(const std::vector<double> &v)
{
    return v.empty() ? NAN : *std::max_element(v.begin(), v.end());
}

double best(const std::vector<double> &v)
{
    return v.empty() ? NAN : *std::min_element(v.begin(), v.end());
}

std::string fmt(const char *format, double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

struct Row
{
    std::string what, floor, program, ratio, target, verdict;
};

std::string verdict(bool met)
{
    return met ? "met" : "**missed**";
}

struct Options
{
    std::string program, floor, pace;
    int startRuns = 15;
    int handRuns = 100;
    int autoRuns = 10;
    double idleMs = 10000;
};

Options parse(int argc, char **argv)
{
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i], value = argv[i + 1];
        if (key == "--program")
            o.program = value;
        else if (key == "--floor")
            o.floor = value;
        else if (key == "--pace")
            o.pace = value;
        else if (key == "--start-runs")
            o.startRuns = std::max(1, std::stoi(value));
        else if (key == "--hand-runs")
            o.handRuns = std::max(1, std::stoi(value));
        else if (key == "--auto-runs")
            o.autoRuns = std::max(1, std::stoi(value));
        else if (key == "--idle-seconds")
            o.idleMs = std::stod(value) * 1000;
        else
            fail("unknown option " + key);
    }
    if (o.program.empty() || o.floor.empty())
        fail("usage: ifdemo-probe --program PATH --floor PATH [--pace PATH] [--start-runs N] "
             "[--hand-runs N] [--auto-runs N] [--idle-seconds S]");
    return o;
}

// One start: the times to the window and its first frame, and the memory once it is shown.
struct Start
{
    double mapped, firstFrame;
    Memory memory;
    double cpuMs; // of all threads, once shown
};

Start measureStart(Server &s, const std::string &path)
{
    Shown w = launch(s, path);
    s.sleep(SettleMs);
    Start r{w.mapped - w.process.start, w.firstFrame - w.process.start, memoryOf(w.process.pid),
            spentBetween({}, usageOf(w.process.pid)).cpuMs};
    w.process.stop();
    s.sleep(100); // let the server forget the window before the next start
    return r;
}

Spent idle(Server &s, pid_t pid, double ms)
{
    const Usage before = usageOf(pid);
    s.sleep(ms);
    return spentBetween(before, usageOf(pid));
}

// The value typed in run i: odd and even, positive and negative, one to four digits.
std::string valueFor(int i)
{
    std::string text = std::to_string(i * 37 % 5000);
    if (i % 3 == 2)
        text.insert(0, 1, '-');
    return text;
}

std::string loadAverage()
{
    std::string one;
    std::ifstream("/proc/loadavg") >> one;
    return one;
}

} // namespace

int main(int argc, char **argv)
{
    const Options o = parse(argc, argv);
    const std::string loadBefore = loadAverage();
    Server s;
    std::vector<Row> rows;

    // Start-up and memory, alternating: floor first in even rounds, the program first in odd
    // ones. One unmeasured start of each first, so both meet the same warm caches.
    note("start-up: %d starts of each, alternating\n", o.startRuns);
    measureStart(s, o.floor);
    measureStart(s, o.program);
    std::vector<Start> floorStarts, programStarts;
    for (int i = 0; i < o.startRuns; ++i) {
        if (i % 2 == 0) {
            floorStarts.push_back(measureStart(s, o.floor));
            programStarts.push_back(measureStart(s, o.program));
        } else {
            programStarts.push_back(measureStart(s, o.program));
            floorStarts.push_back(measureStart(s, o.floor));
        }
    }
    const auto pick = [](const std::vector<Start> &v, auto field) {
        std::vector<double> out;
        for (const Start &r : v)
            out.push_back(field(r));
        return out;
    };
    const auto frameOf = [](const Start &r) { return r.firstFrame; };
    const auto mapOf = [](const Start &r) { return r.mapped; };
    const auto rssOf = [](const Start &r) { return r.memory.rss; };
    const auto anonOf = [](const Start &r) { return r.memory.anon; };
    const auto fileOf = [](const Start &r) { return r.memory.file; };
    const double floorFrame = median(pick(floorStarts, frameOf));
    const double programFrame = median(pick(programStarts, frameOf));
    const double floorRss = median(pick(floorStarts, rssOf));
    const double programRss = median(pick(programStarts, rssOf));

    rows.push_back({"start-up: window mapped, median (ms)", fmt("%.1f", median(pick(floorStarts, mapOf))),
                    fmt("%.1f", median(pick(programStarts, mapOf))), "", "", ""});
    rows.push_back({"start-up: first frame painted, median of " + std::to_string(o.startRuns) + " (ms)",
                    fmt("%.1f", floorFrame), fmt("%.1f", programFrame), fmt("%.2f×", programFrame / floorFrame),
                    "≤ 1.15×", verdict(programFrame <= 1.15 * floorFrame)});
    rows.push_back({"start-up: first frame, fastest – slowest (ms)",
                    fmt("%.1f", best(pick(floorStarts, frameOf))) + " – " + fmt("%.1f", worst(pick(floorStarts, frameOf))),
                    fmt("%.1f", best(pick(programStarts, frameOf))) + " – " + fmt("%.1f", worst(pick(programStarts, frameOf))),
                    "", "", ""});
    const auto cpuOf = [](const Start &r) { return r.cpuMs; };
    const double floorCpu = median(pick(floorStarts, cpuOf)), programCpu = median(pick(programStarts, cpuOf));
    rows.push_back({"start-up: CPU time of all threads once shown, median (ms)", fmt("%.1f", floorCpu),
                    fmt("%.1f", programCpu), fmt("%.2f×", programCpu / floorCpu), "", ""});
    rows.push_back({"resident memory once shown, median (MiB)", fmt("%.1f", floorRss), fmt("%.1f", programRss),
                    fmt("%.2f×", programRss / floorRss), "≤ 1.10×", verdict(programRss <= 1.1 * floorRss)});
    rows.push_back({"– of it private (anonymous) / mapped files (MiB)",
                    fmt("%.1f", median(pick(floorStarts, anonOf))) + " / " + fmt("%.1f", median(pick(floorStarts, fileOf))),
                    fmt("%.1f", median(pick(programStarts, anonOf))) + " / " + fmt("%.1f", median(pick(programStarts, fileOf))),
                    "", "", ""});

    // Idle: nothing touches either window for the whole span.
    note("idle: %.0f s each\n", o.idleMs / 1000);
    Shown floor = launch(s, o.floor);
    s.sleep(1000);
    const Spent floorIdle = idle(s, floor.process.pid, o.idleMs);
    // What the toolkit's input dialog costs, shown once and answered in the floor.
    Memory floorAfterDialog;
    double floorFirstDialog = 0;
    Spent floorDialogIdle;
    {
        Driver f(s, floor);
        const size_t mark = s.events.size();
        floorFirstDialog = f.clickAt(906 / 2, 541 / 2, [&](size_t m) { return bool(f.dialogSince(m)); }).last - f.input;
        f.focus(*f.dialogSince(mark));
        s.sleep(1000);
        floorDialogIdle = idle(s, floor.process.pid, o.idleMs);
        f.type("5");
        f.enter();
        s.sleep(SettleMs);
        floorAfterDialog = memoryOf(floor.process.pid);
    }
    floor.process.stop();
    s.sleep(100);

    Shown program = launch(s, o.program);
    s.sleep(1000);
    const Spent programIdle = idle(s, program.process.pid, o.idleMs);
    const auto spentText = [](const Spent &x) {
        return std::to_string(x.switches) + " / " + fmt("%.1f", x.cpuMs) + " (" + std::to_string(x.threads) + " threads" +
               (x.woken.empty() || x.switches > 50 ? "" : x.woken) + ")";
    };
    const std::string idleTitle = fmt("%.0f s", o.idleMs / 1000);
    rows.push_back({"idle " + idleTitle + " after start: wake-ups / CPU ms", spentText(floorIdle), spentText(programIdle),
                    "", "0 wake-ups", verdict(programIdle.switches == 0)});

    // Runs by hand: Start, Next (the dialog), the value and Enter, then Next three times.
    Driver d(s, program);
    std::map<std::string, std::vector<double>> latency;
    const char *const kinds[] = {"Start → step 0", "Next → step 1, dialog shown", "Enter → end of step 1",
                                 "Next → step 2", "Next → step 10 or 20", "Next → step 70 (Stop)"};
    const auto dialogShown = [&](size_t m) { return bool(d.dialogSince(m)); };
    note("runs by hand: %d\n", o.handRuns);
    Memory afterFirstRun;
    for (int i = 0; i < o.handRuns; ++i) {
        latency[kinds[0]].push_back(d.click(Driver::Start).last - d.input);
        const size_t mark = s.events.size();
        latency[kinds[1]].push_back(d.click(Driver::Next, dialogShown).last - d.input);
        d.focus(*d.dialogSince(mark));
        d.type(valueFor(i));
        latency[kinds[2]].push_back(d.enter().last - d.input);
        for (int k = 3; k < 6; ++k)
            latency[kinds[k]].push_back(d.click(Driver::Next).last - d.input);
        if (!program.process.alive())
            fail("the program ended during the runs by hand");
        if (i == 0) {
            s.sleep(SettleMs);
            afterFirstRun = memoryOf(program.process.pid);
        }
    }
    s.sleep(SettleMs);
    const Memory afterRuns = memoryOf(program.process.pid);
    rows.push_back({"resident memory after one input dialog (floor) / one run by hand (MiB)",
                    fmt("%.1f", floorAfterDialog.rss), fmt("%.1f", afterFirstRun.rss),
                    fmt("%.2f×", afterFirstRun.rss / floorAfterDialog.rss), "", ""});
    rows.push_back({"resident memory after " + std::to_string(o.handRuns) + " runs by hand (MiB)", "",
                    fmt("%.1f", afterRuns.rss), fmt("%.2f×", afterRuns.rss / floorRss), "≤ 1.10×",
                    verdict(afterRuns.rss <= 1.1 * floorRss)});
    s.sleep(1000);
    const Spent usedIdle = idle(s, program.process.pid, o.idleMs);
    rows.push_back({"idle " + idleTitle + " after the runs by hand: wake-ups / CPU ms", "", spentText(usedIdle), "",
                    "0 wake-ups", verdict(usedIdle.switches == 0)});

    // Automatic runs. Each pause is timed from the last paint of one step's frame to the
    // first paint of the next; step 1 ends with Enter in its dialog. The first run waits in
    // the dialog for the idle span before it is answered.
    note("automatic runs: %d\n", o.autoRuns);
    const char *const steps[] = {"0 → 1", "1 → 2", "2 → 10 or 20", "10 or 20 → 70"};
    std::map<std::string, std::vector<double>> pauses;
    std::vector<double> pacing;
    Spent dialogIdle;
    for (int i = 0; i < o.autoRuns; ++i) {
        const Frame step0 = d.click(Driver::Auto);
        const size_t mark = s.events.size();
        const Frame step1 = d.nextFrame(dialogShown);
        pauses[steps[0]].push_back(step1.first - step0.last);
        d.focus(*d.dialogSince(mark));
        if (i == 0) {
            s.sleep(1000);
            dialogIdle = idle(s, program.process.pid, o.idleMs);
        }
        d.type(valueFor(i + 1));
        Frame previous = d.enter();
        for (int k = 1; k < 4; ++k) {
            const Frame step = d.nextFrame();
            pauses[steps[k]].push_back(step.first - previous.last);
            previous = step;
        }
    }
    for (const auto &[step, v] : pauses)
        pacing.insert(pacing.end(), v.begin(), v.end());
    rows.push_back({"waiting in the input dialog (if-demo: step 1 of an automatic run), " + idleTitle +
                        ": wake-ups / CPU ms",
                    spentText(floorDialogIdle), spentText(dialogIdle), "", "", ""});
    program.process.stop();

    // The engine's own pause, from the end of one step to the start of the next, which only
    // the harness inside the program can see.
    if (!o.pace.empty()) {
        note("automatic runs in process: %d\n", o.autoRuns);
        std::vector<double> engine;
        if (FILE *out = popen((o.pace + " " + std::to_string(o.autoRuns)).c_str(), "r")) {
            for (double ms; std::fscanf(out, "%lf", &ms) == 1;)
                engine.push_back(ms);
            if (pclose(out) != 0 || engine.empty())
                fail(o.pace + " failed");
        }
        const double m = median(engine), far = std::max(std::fabs(worst(engine) - 1000), std::fabs(best(engine) - 1000));
        rows.push_back({"pacing, end of a step → start of the next, " + std::to_string(engine.size()) +
                            " pauses in process: median (ms)",
                        "", fmt("%.1f", m), "", "1000 ± 2", verdict(std::fabs(m - 1000) <= 2)});
        rows.push_back({"– shortest – longest (ms)", "", fmt("%.1f", best(engine)) + " – " + fmt("%.1f", worst(engine)),
                        "", "1000 ± 10", verdict(far <= 10)});
    }
    const double pacingMedian = median(pacing), pacingWorst = worst(pacing), pacingBest = best(pacing);
    rows.push_back({"pause on the screen, last pixel of a step → first of the next, " + std::to_string(pacing.size()) +
                        " pauses: median (ms)",
                    "", fmt("%.1f", pacingMedian), "", "", ""});
    rows.push_back({"– shortest – longest (ms)", "", fmt("%.1f", pacingBest) + " – " + fmt("%.1f", pacingWorst),
                    "", "", ""});
    for (const char *step : steps)
        rows.push_back({std::string("– pause, step ") + step + ", median / longest (ms)", "",
                        fmt("%.1f", median(pauses[step])) + " / " + fmt("%.1f", worst(pauses[step])), "", "", ""});

    for (const char *kind : kinds) {
        const auto &v = latency[kind];
        rows.push_back({std::string("step latency: ") + kind + ", median / worst (ms)", "",
                        fmt("%.1f", median(v)) + " / " + fmt("%.1f", worst(v)), "", "< 16", verdict(worst(v) < 16)});
        if (kind == kinds[1])
            rows.push_back({"– of it the first input dialog of the program's life (ms)", fmt("%.1f", floorFirstDialog),
                            fmt("%.1f", v.front()), "", "< 16", verdict(v.front() < 16)});
    }

    std::printf("| measure | floor | if-demo | ratio | target | |\n|---|---:|---:|---:|---|---|\n");
    for (const Row &r : rows)
        std::printf("| %s | %s | %s | %s | %s | %s |\n", r.what.c_str(), r.floor.c_str(), r.program.c_str(),
                    r.ratio.c_str(), r.target.c_str(), r.verdict.c_str());
    std::printf("\nLoad average (1 min) at the start and the end: %s, %s.\n", loadBefore.c_str(), loadAverage().c_str());
    if (d.focusGiven)
        std::printf("\nThe dialog was given the keyboard by the probe %d times (no window manager).\n", d.focusGiven);
    return 0;
}
