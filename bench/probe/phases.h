#pragma once
// The benchmark's phases, in the order main runs them: start-up and memory of both programs,
// idle cost and the floor's one input dialog, runs by hand, automatic runs, runs by hand with
// questions, the engine's own pacing (from the in-process harness), full screen, then the table. What one phase measures that a later
// row needs is kept here.

#include "driving.h"
#include "figures.h"
#include "launch.h"
#include "process.h"
#include "x_server.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

struct Options
{
    std::string program, floor, pace;
    int startRuns = 15;
    int handRuns = 100;
    int autoRuns = 10;
    int questionRuns = 30;
    double idleMs = 10000;
};

Options parse(int argc, char **argv);

class Probe
{
public:
    explicit Probe(Options options);

    void startUp();       // both programs started in turn: first frame, CPU time, memory
    void floorAtRest();   // the floor idle, then its one input dialog
    void programAtRest(); // if-demo started and left idle
    void runsByHand();
    void automaticRuns();
    void questionsByHand(); // if-demo started anew with --questions: Next to the question shown
    void enginePacing(); // the in-process harness, where one is given
    void fullScreens();  // F11 to the full-screen frame and back, the floor's and if-demo's
    void print();        // the rows of all phases, pauses and latencies last

private:
    std::string spentText(const Spent &x) const;

    Options o;
    std::string loadBefore;
    Server s;
    std::vector<Row> rows;
    std::string idleTitle;

    double floorRss = 0;
    Spent floorIdle, floorDialogIdle;
    double floorFirstDialog = 0;
    Memory floorAfterDialog;

    Shown program;
    std::unique_ptr<Driver> d;
    std::map<std::string, std::vector<double>> latency; // by hand, per kind of step
    std::map<std::string, std::vector<double>> pauses;  // automatic, per step
    std::vector<double> pacing;                         // automatic, all pauses
    std::vector<double> questionShown;                  // with questions, Next → step 2's question
    int questionFocusGiven = 0;
};
