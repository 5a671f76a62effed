// The benchmark's X client. It starts one program at a time on the X server named by DISPLAY
// and watches it from outside: when its window is mapped and first painted (the Damage
// extension), what it holds and spends (/proc), and, driven by synthetic clicks and keys
// (XTest) as a learner would drive it, how soon each step shows and how an automatic run is
// paced. The programs are not built for it and know nothing of it. It prints one table.
//
// Its parts, in probe/: the X server's events (x_server), the process and /proc (process),
// a program started and on the screen (launch), driving it (driving, with the window's
// layout in layout.h), the statistics and the table's rows (figures), and the phases below.

#include "probe/phases.h"

int main(int argc, char **argv)
{
    Probe probe(parse(argc, argv));
    probe.startUp();
    probe.floorAtRest();
    probe.programAtRest();
    probe.runsByHand();
    probe.automaticRuns();
    probe.questionsByHand();
    probe.enginePacing();
    probe.fullScreens();
    probe.print();
    return 0;
}
