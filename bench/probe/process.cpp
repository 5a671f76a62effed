/*
 * Takes readings of a running process from /proc and its CPU clock, and starts the process to be
 * measured. The per-thread counters are running totals, so a cost comes from two snapshots, one
 * before and one after the interval, subtracted thread by thread. Memory and whole-process time
 * are single readings.
 */
#include "process.h"

#include "basics.h"

#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <time.h>

// A process whose task directory can't be opened gives an empty snapshot.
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
        // The match is anchored at position 0 because the first name also occurs inside the
        // second.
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

Spent spentBetween(const Usage &before, const Usage &after)
{
    Spent s;
    for (const auto &[tid, now] : after.threads) {
        const auto was = before.threads.find(tid);
        const std::pair<long, double> base = was == before.threads.end() ? std::pair{0L, 0.0} : was->second;
        s.switches += now.first - base.first;
        s.cpuMs += now.second - base.second;
        // A thread going from 40 switches to 55 adds "; name 15", so a non-empty list begins with
        // a separator.
        if (now.first != base.first)
            s.woken += "; " + after.names.at(tid) + " " + std::to_string(now.first - base.first);
    }
    s.threads = int(after.threads.size());
    return s;
}

// Returns 0 when the clock can't be read, for instance once the process is gone.
double cpuMsOf(pid_t pid)
{
    clockid_t clock;
    timespec ts{};
    if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &ts) != 0)
        return 0;
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

Memory memoryOf(pid_t pid)
{
    Memory m;
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        // Parsing stops at the unit: "VmRSS: 20480 kB" gives 20480 / 1024 = 20 MiB.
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

Process spawn(const std::string &path, const std::vector<std::string> &arguments)
{
    std::vector<char *> argv{const_cast<char *>(path.c_str())};
    for (const std::string &a : arguments)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    Process p;
    // Taken before the fork, so times measured from it include process creation.
    p.start = nowMs();
    p.pid = fork();
    if (p.pid < 0)
        fail("fork failed");
    if (p.pid == 0) {
        setpgid(0, 0); // its own group, so that stop() ends whatever it started too
        execv(path.c_str(), argv.data());
        // Reached only if execv fails; _exit skips the exit handlers and stream buffers copied
        // from the parent, which still receives a valid pid.
        _exit(127);
    }
    return p;
}
