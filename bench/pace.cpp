// The benchmark's in-process harness: the real window, run automatically, timing what no X
// client can see, how long the engine waits from the end of one step to the start of the
// next. A step is one delivery of the Auto click or of a tick of Timer1 (step 1's includes
// its dialog, answered after 50 ms). Prints one line per pause, in ms, then "done".
//   ifdemo-pace [runs]

#include "clock.h"
#include "platform/application.h"
#include "platform/timer.h"
#include "window/Unit1.h"

#include <QInputDialog>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

class PaceApplication : public Application
{
public:
    using Application::Application;

    bool notify(QObject *receiver, QEvent *event) override
    {
        // Timer1's own QTimer is the one precise timer of its interval in the program.
        const auto *timer = event->type() == QEvent::Timer ? qobject_cast<QTimer *>(receiver) : nullptr;
        const bool tick = timer && timer->timerType() == Qt::PreciseTimer && timer->interval() == Timer::Interval;
        if (tick && stepEnd > 0)
            std::printf("%.3f\n", nowMs() - stepEnd);
        const bool result = Application::notify(receiver, event);
        if (tick)
            stepEnd = nowMs();
        return result;
    }

    double stepEnd = 0; // when the last step ended; 0 before a run
};

} // namespace

int main(int argc, char *argv[])
{
    PaceApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    TForm1 form;
    form.show();

    QTimer answer; // types the value 50 ms after the dialog has come
    answer.setInterval(50);
    QObject::connect(&answer, &QTimer::timeout, &form, [] {
        if (auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget())) {
            dialog->setTextValue(u"7"_s);
            dialog->accept();
        }
    });
    answer.start();

    int started = 0;
    QTimer next; // starts the next run once the last one has ended
    next.setInterval(100);
    QObject::connect(&next, &QTimer::timeout, &form, [&] {
        if (form.isAuto() || !form.bbAuto->isEnabled())
            return;
        if (started == runs) {
            std::printf("done\n");
            app.quit();
            return;
        }
        ++started;
        form.bbAuto->click();
        app.stepEnd = nowMs();
    });
    next.start();
    return app.exec();
}
