#pragma once
// The program as a process: started in its own group and stopped, and what /proc says of it,
// its threads' wake-ups and processor time and its memory.

#include <csignal>
#include <map>
#include <string>
#include <vector>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

struct Usage
{
    std::map<int, std::pair<long, double>> threads; // tid -> (context switches, CPU ms)
    std::map<int, std::string> names;
};

Usage usageOf(pid_t pid);

struct Spent
{
    long switches = 0;
    double cpuMs = 0;
    int threads = 0;
    std::string woken; // the threads that woke, with their counts
};

// What the threads alive at the end did since the start (a thread born in between counts whole).
Spent spentBetween(const Usage &before, const Usage &after);

// Processor time of the whole process so far, in ms: its threads that have ended count too.
double cpuMsOf(pid_t pid);

struct Memory
{
    double rss = 0, anon = 0, file = 0, shmem = 0; // MiB
};

Memory memoryOf(pid_t pid);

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

// Starts the program at path with the arguments given, in a process group of its own.
Process spawn(const std::string &path, const std::vector<std::string> &arguments = {});
