/*
 * Measures the program against the floor and collects the results as rows of one table. The phases
 * share the X server, the rows and the figures that later phases compare with, so their order
 * matters: the floor's resident memory and idle figures must exist before the program's are set
 * against them. One running program and its driver pass from the idle phase through the runs by
 * hand to the automatic runs, which stop it. The questions and the full-screen changes start
 * processes of their own. Printing comes last, since it turns the collected latencies and pauses
 * into the remaining rows.
 */
#include "phases.h"

#include "basics.h"
#include "window/layout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <tuple>

namespace {

// Each text is both the key of a set of latencies and the label of its row. The order counts:
// runsByHand() fills the sets by index, 3 to 5 being its last three Next clicks, and print() hangs
// the dialog and question rows on index 1.
const char *const kinds[] = {"Start → step 0", "Next → step 1, dialog shown", "Enter → end of step 1",
                             "Next → step 2", "Next → step 10 or 20", "Next → step 70 (Stop)"};
// Keys and labels of the pauses, in the order an automatic run meets them. Index 0 ends with the
// input dialog coming up; 1 to 3 follow its answer.
const char *const steps[] = {"0 → 1", "1 → 2", "2 → 10 or 20", "10 or 20 → 70"};

// One start: the times to the window and its first frame, and the memory once it is shown.
struct Start
{
    // Both count from the start of the process, unlike the times in Shown, which are readings of
    // the monotonic clock.
    double mapped, firstFrame;
    Memory memory;
    double cpuMs; // of all threads, once shown, those that have ended too
};

Start measureStart(Server &s, const std::string &path)
{
    Shown w = launch(s, path);
    s.sleep(SettleMs);
    // Read while the process still runs, before stop(). The braces evaluate left to right, so the
    // memory is read before the CPU time.
    Start r{w.mapped - w.process.start, w.firstFrame - w.process.start, memoryOf(w.process.pid),
            cpuMsOf(w.process.pid)};
    w.process.stop();
    s.sleep(100); // let the server forget the window before the next start
    return r;
}

Spent idle(Server &s, pid_t pid, double ms)
{
    // The difference of two readings, so what the process spent before the span does not count.
    const Usage before = usageOf(pid);
    s.sleep(ms);
    return spentBetween(before, usageOf(pid));
}

// The value typed in run i: odd and even, positive and negative, one to four digits.
std::string valueFor(int i)
{
    // 37 is odd and 5000 even, so the value is odd exactly when i is: run 0 gives 0, run 1 gives
    // 37, run 28 gives 1036.
    std::string text = std::to_string(i * 37 % 5000);
    // Runs 2, 5, 8 and so on turn negative. Run 2 types -74 and run 5 types -185, so both parities
    // occur below zero too.
    if (i % 3 == 2)
        text.insert(0, 1, '-');
    return text;
}

std::string loadAverage()
{
    // The first field of /proc/loadavg is the one-minute average, and >> stops at the blank after
    // it. The text stays empty if the file cannot be read.
    std::string one;
    std::ifstream("/proc/loadavg") >> one;
    return one;
}

} // namespace

Options parse(int argc, char **argv)
{
    // Options come in pairs of name and value, hence the step of two. The run counts are raised to
    // at least 1, because the medians and the first-of-its-life rows need a value to work on:
    // --hand-runs 0 still makes one run.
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
        else if (key == "--question-runs")
            o.questionRuns = std::max(1, std::stoi(value));
        else if (key == "--idle-seconds")
            o.idleMs = std::stod(value) * 1000;
        else
            fail("unknown option " + key);
    }
    // Only these two paths are required. Without --pace, enginePacing() returns at once and adds
    // no rows.
    if (o.program.empty() || o.floor.empty())
        fail("usage: ifdemo-probe --program PATH --floor PATH [--pace PATH] [--start-runs N] "
             "[--hand-runs N] [--auto-runs N] [--question-runs N] [--idle-seconds S]");
    return o;
}

// The first load average is taken here, before a phase has put any load on the machine. Members
// are initialised in the order the class declares them, so o has to stay declared ahead of
// idleTitle, which reads it.
Probe::Probe(Options options)
    : o(std::move(options)), loadBefore(loadAverage()), idleTitle(fmt("%.0f s", o.idleMs / 1000))
{
}

std::string Probe::spentText(const Spent &x) const
{
    // Three switches and 0.4 ms in one thread read "3 / 0.4 (1 threads)", with the detail of what
    // woke set before the closing bracket. Above 50 switches that detail is left out, and the
    // counts stand alone.
    return std::to_string(x.switches) + " / " + fmt("%.1f", x.cpuMs) + " (" + std::to_string(x.threads) + " threads" +
           (x.woken.empty() || x.switches > 50 ? "" : x.woken) + ")";
}

// Start-up and memory, alternating: floor first in even rounds, the program first in odd
// ones. One unmeasured start of each first, so both meet the same warm caches.
void Probe::startUp()
{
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
    // Copies one field out of each start, so that the statistics, which take plain numbers, serve
    // every column.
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
    // The medians stay unrounded for the ratios and verdicts; only the cells are rounded. With a
    // floor of 100 ms, a program at 115.04 ms shows as 115.0 and 1.15× and still misses the
    // target.
    const double floorFrame = median(pick(floorStarts, frameOf));
    const double programFrame = median(pick(programStarts, frameOf));
    // Kept in the object: runsByHand() holds the program's memory after all its runs against this
    // same figure.
    floorRss = median(pick(floorStarts, rssOf));
    const double programRss = median(pick(programStarts, rssOf));

    // The cells follow the order of Row: measure, floor, program, ratio, target, verdict. An empty
    // string leaves its cell blank, as here, where no target is set.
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
}

// Idle: nothing touches the window for the whole span. Then what the toolkit's input
// dialog costs, shown once and answered in the floor.
void Probe::floorAtRest()
{
    note("idle: %.0f s each\n", o.idleMs / 1000);
    Shown floor = launch(s, o.floor);
    // Gives the work of starting up a second to die down, so that the span after it counts a
    // window at rest.
    s.sleep(1000);
    floorIdle = idle(s, floor.process.pid, o.idleMs);
    {
        // The driver holds references to the server and to floor, so it must not outlive either.
        Driver f(s, floor);
        // Taken before the click, because the dialog is looked up again from here: clickAt()
        // returns the frame and not the window.
        const size_t mark = s.events.size();
        // The click lands at the middle of the client area, 453,270. The condition keeps the wait
        // going until the dialog itself is mapped and painted; without it, a repaint of the main
        // window would be enough to end it.
        floorFirstDialog = f.clickAt(layout::ClientWidth / 2, layout::ClientHeight / 2, [&](size_t m) {
                                return bool(f.dialogSince(m));
                            }).last - f.input;
        // The wait above has already found a painted dialog, so the lookup has one to return. The
        // keyboard must be there before type(), whose keys go to whatever window has the focus.
        f.focus(*f.dialogSince(mark));
        s.sleep(1000);
        floorDialogIdle = idle(s, floor.process.pid, o.idleMs);
        f.type("5");
        f.enter();
        // Enter has closed the dialog by now; what is read is the floor's memory after one dialog
        // has come and gone, for runsByHand() to compare with.
        s.sleep(SettleMs);
        floorAfterDialog = memoryOf(floor.process.pid);
    }
    floor.process.stop();
    s.sleep(100);
}

void Probe::programAtRest()
{
    // Kept in the object and left running: the runs by hand and the automatic runs go on in this
    // same process.
    program = launch(s, o.program);
    s.sleep(1000);
    const Spent programIdle = idle(s, program.process.pid, o.idleMs);
    // floorIdle comes from floorAtRest(), which must have run before. The target is exact: a
    // single wake-up in the span misses it.
    rows.push_back({"idle " + idleTitle + " after start: wake-ups / CPU ms", spentText(floorIdle), spentText(programIdle),
                    "", "0 wake-ups", verdict(programIdle.switches == 0)});
    // The driver refers to program and does not copy it, so program has to stay in place for as
    // long as d is used.
    d = std::make_unique<Driver>(s, program);
}

// Runs by hand: Start, Next (the dialog), the value and Enter, then Next three times.
void Probe::runsByHand()
{
    // Ends a click's wait only when a window other than the main one has been mapped and painted
    // since the click.
    const auto dialogShown = [&](size_t m) { return bool(d->dialogSince(m)); };
    note("runs by hand: %d\n", o.handRuns);
    Memory afterFirstRun;
    for (int i = 0; i < o.handRuns; ++i) {
        latency[kinds[0]].push_back(d->click(layout::bbStart).last - d->input);
        // A new mark in each run, after Start has been answered, so that the lookup below finds
        // this run's dialog and not an earlier one.
        const size_t mark = s.events.size();
        latency[kinds[1]].push_back(d->click(layout::bbNext, dialogShown).last - d->input);
        d->focus(*d->dialogSince(mark));
        d->type(valueFor(i));
        latency[kinds[2]].push_back(d->enter().last - d->input);
        // The same button three times, for steps 2, 10 or 20, and 70; the index alone tells the
        // latencies apart.
        for (int k = 3; k < 6; ++k)
            latency[kinds[k]].push_back(d->click(layout::bbNext).last - d->input);
        if (!program.process.alive())
            fail("the program ended during the runs by hand");
        // After the first run the program has shown one input dialog, as the floor had when its
        // own figure was taken, so the two can be set side by side.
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
    // The measure here is the floor freshly shown, from startUp(), and not the floor after its
    // dialog. What the runs leave behind therefore counts against the program: with a floor of 40
    // MiB the limit is 44.
    rows.push_back({"resident memory after " + std::to_string(o.handRuns) + " runs by hand (MiB)", "",
                    fmt("%.1f", afterRuns.rss), fmt("%.2f×", afterRuns.rss / floorRss), "≤ 1.10×",
                    verdict(afterRuns.rss <= 1.1 * floorRss)});
    s.sleep(1000);
    const Spent usedIdle = idle(s, program.process.pid, o.idleMs);
    rows.push_back({"idle " + idleTitle + " after the runs by hand: wake-ups / CPU ms", "", spentText(usedIdle), "",
                    "0 wake-ups", verdict(usedIdle.switches == 0)});
}

// Automatic runs. Each pause is timed from the last paint of one step's frame to the first
// paint of the next; step 1 ends with Enter in its dialog. The first run waits in the dialog
// for the idle span before it is answered.
void Probe::automaticRuns()
{
    const auto dialogShown = [&](size_t m) { return bool(d->dialogSince(m)); };
    note("automatic runs: %d\n", o.autoRuns);
    Spent dialogIdle;
    for (int i = 0; i < o.autoRuns; ++i) {
        const Frame step0 = d->click(layout::bbAuto);
        // The click has returned, so step 0 is painted and quiet. The dialog of step 1 comes after
        // this mark.
        const size_t mark = s.events.size();
        const Frame step1 = d->nextFrame(dialogShown);
        // The first paint of a frame is the earliest one after its mark, in whichever window it
        // falls; dialogShown only decides how long to wait before the frame is taken.
        pauses[steps[0]].push_back(step1.first - step0.last);
        d->focus(*d->dialogSince(mark));
        // Only the first run waits here. The pause before the dialog is already recorded and the
        // next one starts from Enter, so the long wait enters neither.
        if (i == 0) {
            s.sleep(1000);
            dialogIdle = idle(s, program.process.pid, o.idleMs);
        }
        // Shifted by one from the runs by hand, so the first automatic run types 37 and not 0.
        d->type(valueFor(i + 1));
        Frame previous = d->enter();
        // Each step's last paint is the start of the next pause. If step 2 is finished at 5000.0
        // ms and the first paint of the next step comes at 6001.5, the pause is 1001.5.
        for (int k = 1; k < 4; ++k) {
            const Frame step = d->nextFrame();
            pauses[steps[k]].push_back(step.first - previous.last);
            previous = step;
        }
    }
    // Puts the four sets together for the overall figures: ten runs give forty pauses. The
    // separate sets stay for the rows by step.
    for (const auto &[step, v] : pauses)
        pacing.insert(pacing.end(), v.begin(), v.end());
    rows.push_back({"waiting in the input dialog (if-demo: step 1 of an automatic run), " + idleTitle +
                        ": wake-ups / CPU ms",
                    spentText(floorDialogIdle), spentText(dialogIdle), "", "", ""});
    // Nothing may be driven through d from here on. The object itself remains, because print()
    // still reads its count of focus changes.
    program.process.stop();
}

// Runs by hand with questions on, the program started anew with --questions: Start, Next (the
// input dialog), the value and Enter, Next (the question before step 2, timed as step 1's
// dialog is: from the release to the last paint of the frame in which it is shown), its
// right answer's digit, Next to the branch, Next (the question before step 70) and its 1.
void Probe::questionsByHand()
{
    note("runs by hand with questions: %d\n", o.questionRuns);
    Shown asking = launch(s, o.program, {"--questions"});
    s.sleep(1000);
    Driver q(s, asking);
    const auto dialogShown = [&](size_t m) { return bool(q.dialogSince(m)); };
    // Next, the dialog it opens given the keyboard where it has not taken it, the latency.
    const auto next = [&] {
        const size_t mark = s.events.size();
        // Worked out before focus() is called, so that handing over the keyboard is not part of
        // the figure.
        const double ms = q.click(layout::bbNext, dialogShown).last - q.input;
        q.focus(*q.dialogSince(mark));
        return ms;
    };
    for (int i = 0; i < o.questionRuns; ++i) {
        // Kept, because its parity decides which digit answers the question further down.
        const std::string value = valueFor(i);
        q.click(layout::bbStart);
        // The result is dropped: the latency of the input dialog is already measured in
        // runsByHand().
        next();
        q.type(value);
        q.enter();
        questionShown.push_back(next());
        // Even takes 1 and odd takes 2. Comparing with zero also holds for negative values: -74 %
        // 2 is 0, while -185 % 2 is -1 and so counts as odd.
        q.answer(std::stoi(value) % 2 == 0 ? XK_1 : XK_2);
        q.click(layout::bbNext);
        next();
        q.answer(XK_1);
        if (!asking.process.alive())
            fail("the program ended during the runs with questions");
    }
    // The driver ends with this function, so its count is saved for the closing note of print().
    questionFocusGiven = q.focusGiven;
    asking.process.stop();
    s.sleep(100);
}

// The engine's own pause, from the end of one step to the start of the next, which only the
// harness inside the program can see.
void Probe::enginePacing()
{
    if (o.pace.empty())
        return;
    note("automatic runs in process: %d\n", o.autoRuns);
    std::vector<double> engine;
    if (FILE *out = popen((o.pace + " " + std::to_string(o.autoRuns)).c_str(), "r")) {
        // Reads one pause per line. The harness ends its output with "done", which is no number,
        // so the conversion fails there and the loop stops.
        for (double ms; std::fscanf(out, "%lf", &ms) == 1;)
            engine.push_back(ms);
        // An exit status other than zero, or a run that printed no pause, ends the probe instead
        // of giving a row without data.
        if (pclose(out) != 0 || engine.empty())
            fail(o.pace + " failed");
    }
    // The greater distance from 1000 ms on either side: pauses from 998.5 to 1004.2 give 4.2,
    // within the 10 allowed. The median has the narrower limit of 2.
    const double m = median(engine), far = std::max(std::fabs(worst(engine) - 1000), std::fabs(best(engine) - 1000));
    rows.push_back({"pacing, end of a step → start of the next, " + std::to_string(engine.size()) +
                        " pauses in process: median (ms)",
                    "", fmt("%.1f", m), "", "1000 ± 2", verdict(std::fabs(m - 1000) <= 2)});
    rows.push_back({"– shortest – longest (ms)", "", fmt("%.1f", best(engine)) + " – " + fmt("%.1f", worst(engine)),
                    "", "1000 ± 10", verdict(far <= 10)});
}

// F11 and back, as often as the program was started: from the key to the last pixel of the
// frame at the screen's width, and of the one at the designed width, each program started
// anew for it.
void Probe::fullScreens()
{
    note("full screen: %d times each\n", o.startRuns);
    const int screen = DisplayWidth(s.dpy, DefaultScreen(s.dpy));
    // Expects the window at its designed width and leaves it so. The width tells when each change
    // is done, first the screen's, then 906, and the rest after each keeps late paints of one
    // change out of the next.
    const auto toggle = [&](Driver &driver, std::vector<double> &in, std::vector<double> &out) {
        for (int i = 0; i < o.startRuns; ++i) {
            in.push_back(driver.keyToWidth(XK_F11, screen).last - driver.input);
            s.sleep(SettleMs);
            out.push_back(driver.keyToWidth(XK_F11, layout::ClientWidth).last - driver.input);
            s.sleep(SettleMs);
        }
    };
    std::vector<double> floorIn, floorOut, programIn, programOut;
    // The tuples hold pointers, so the copies made by the loop still fill the vectors declared
    // above. The floor is stopped before the program starts, and the two are not on the screen
    // together.
    for (auto [path, in, out] : {std::tuple{&o.floor, &floorIn, &floorOut}, std::tuple{&o.program, &programIn, &programOut}}) {
        Shown shown = launch(s, *path);
        s.sleep(1000);
        Driver driver(s, shown);
        toggle(driver, *in, *out);
        shown.process.stop();
        s.sleep(100);
    }
    rows.push_back({"F11 → last pixel of the full-screen frame, median / worst (ms)",
                    fmt("%.1f", median(floorIn)) + " / " + fmt("%.1f", worst(floorIn)),
                    fmt("%.1f", median(programIn)) + " / " + fmt("%.1f", worst(programIn)),
                    fmt("%.2f×", median(programIn) / median(floorIn)), "", ""});
    rows.push_back({"F11 → last pixel of the designed window again, median / worst (ms)",
                    fmt("%.1f", median(floorOut)) + " / " + fmt("%.1f", worst(floorOut)),
                    fmt("%.1f", median(programOut)) + " / " + fmt("%.1f", worst(programOut)),
                    fmt("%.2f×", median(programOut) / median(floorOut)), "", ""});
}

void Probe::print()
{
    // Taken from paints on the screen and given no target; the verdict on the pacing stands in the
    // rows of enginePacing().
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
        // The verdict goes by the worst run and not the median, so a single latency of 16 ms or
        // more misses the target.
        rows.push_back({std::string("step latency: ") + kind + ", median / worst (ms)", "",
                        fmt("%.1f", median(v)) + " / " + fmt("%.1f", worst(v)), "", "< 16", verdict(worst(v) < 16)});
        // This compares pointers, which works because kind is itself taken from kinds.
        if (kind == kinds[1]) {
            // The values are still in the order of the runs, since median() sorts no more than its
            // own copy. The front one is thus from the first run by hand, the first time this
            // process opened its dialog.
            rows.push_back({"– of it the first input dialog of the program's life (ms)", fmt("%.1f", floorFirstDialog),
                            fmt("%.1f", v.front()), "", "< 16", verdict(v.front() < 16)});
            const auto &u = questionShown;
            rows.push_back({"step latency: Next → step 2, question shown (--questions, " + std::to_string(u.size()) +
                                " runs), median / worst (ms)",
                            "", fmt("%.1f", median(u)) + " / " + fmt("%.1f", worst(u)), "", "< 16",
                            verdict(worst(u) < 16)});
            // First in the same sense, in the process started with --questions.
            rows.push_back({"– of it the first question of the program's life (ms)", "", fmt("%.1f", u.front()), "",
                            "< 16", verdict(u.front() < 16)});
        }
    }

    // A Markdown table whose six columns match the fields of Row; the last, for the verdict, has
    // no heading.
    std::printf("| measure | floor | if-demo | ratio | target | |\n|---|---:|---:|---:|---|---|\n");
    for (const Row &r : rows)
        std::printf("| %s | %s | %s | %s | %s | %s |\n", r.what.c_str(), r.floor.c_str(), r.program.c_str(),
                    r.ratio.c_str(), r.target.c_str(), r.verdict.c_str());
    std::printf("\nLoad average (1 min) at the start and the end: %s, %s.\n", loadBefore.c_str(), loadAverage().c_str());
    // d is empty until programAtRest() has made it, hence the check.
    const int focusGiven = (d ? d->focusGiven : 0) + questionFocusGiven;
    if (focusGiven)
        std::printf("\nThe dialogs were given the keyboard by the probe %d times (no window manager).\n", focusGiven);
}
