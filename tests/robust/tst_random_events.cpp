// Random event sequences on the real window: clicks on any of the five buttons, enabled or
// not, timer ticks, steps back, and answers to the input dialog whenever it is open. After
// every event the window must still obey the program's rules.
//
// Its parts: random_events/event_driver (the events and the answers, one queued call after
// another), random_events/window_rules (what is checked after each event) and
// random_events/random_texts (the dice and the texts typed).
//
// The run is reproducible from its seed: IFDEMO_SEED=<n> IFDEMO_EVENTS=<count> replays it
// (IFDEMO_SEED=random picks one). A failure prints the seed and the events.

#include "random_events/event_driver.h"

#include "support/quiet_platform.h"
#include "support/watchdog.h"
#include "support/widget_test_main.h"

#include "platform/timer.h"
#include "window/Unit1.h"
#include "window/panel.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

#include <random>

using namespace Qt::StringLiterals;

namespace {

quint64 seedFromEnvironment(quint64 fixed)
{
    const QByteArray s = qgetenv("IFDEMO_SEED");
    if (s.isEmpty())
        return fixed;
    if (s == "random")
        return std::random_device{}() | (quint64(std::random_device{}()) << 32);
    return s.toULongLong();
}

} // namespace

class RandomEventsTest : public QObject
{
    Q_OBJECT

private slots:
    void randomEvents();
    void endAtRandomMoments_data();
    void endAtRandomMoments();
};

void RandomEventsTest::randomEvents()
{
    const quint64 seed = seedFromEnvironment(20261218);
    const int events = qEnvironmentVariableIsSet("IFDEMO_EVENTS") ? qEnvironmentVariableIntValue("IFDEMO_EVENTS") : 20000;

    const quiet_platform::Scope quiet;

    TForm1 form;
    // The driver gives every tick itself; the real countdown must not add ticks at its own
    // moments, or a seed would not replay.
    form.Timer1->setInterval(24 * 3600 * 1000);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    EventDriver driver(form, seed, events);
    QElapsedTimer clock;
    clock.start();
    const QString failure = driver.run();
    const qint64 ms = clock.elapsed();

    if (!failure.isEmpty()) {
        const QString file = u"random-events-%1.txt"_s.arg(seed);
        QFile out(file);
        if (out.open(QIODevice::WriteOnly | QIODevice::Text))
            out.write((driver.log.join(u'\n') + u'\n').toUtf8());
        const QStringList last = driver.log.mid(qMax(0, driver.log.size() - 40));
        qWarning().noquote() << u"seed %1, event %2 of %3; replay: IFDEMO_SEED=%1 IFDEMO_EVENTS=%3 %4 randomEvents\n"
                                u"all events in %5; the last ones:\n  %6"_s
                                    .arg(seed).arg(driver.fired).arg(events)
                                    .arg(QCoreApplication::applicationFilePath(), QDir::current().absoluteFilePath(file),
                                         last.join(u"\n  "_s));
        QFAIL(qPrintable(failure));
    }
    qInfo().noquote() << u"seed %1: %2 events in %3 ms: %4 clicks on enabled buttons, %5 on disabled ones, "
                         u"%6 under the dialog, %7 as it came back, %8 ticks; %9 answers (%10 numbers accepted, "
                         u"%11 texts refused, %12 cancelled, %13 past the 255 limit); %14 runs ended; %15 steps back"_s
                             .arg(seed).arg(driver.fired).arg(ms).arg(driver.clicksEnabled).arg(driver.clicksDisabled)
                             .arg(driver.clicksBlocked).arg(driver.clicksAtOnce).arg(driver.ticks).arg(driver.dialogs)
                             .arg(driver.accepted).arg(driver.refused).arg(driver.cancelled).arg(driver.longTexts)
                             .arg(driver.runsEnded).arg(driver.backs);
    QVERIFY(driver.fired >= events);
}

void RandomEventsTest::endAtRandomMoments_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("window closed") << u"close"_s;
    QTest::newRow("application quits") << u"quit"_s;
    QTest::newRow("all windows closed") << u"closeAll"_s;
}

// Random events, then the program is ended at that moment, whatever it is: idle, by hand,
// automatic with the timer on, or with the dialog asking. The application's loop must come
// back with 0, with no dialog left and no step finished on a closing window.
void RandomEventsTest::endAtRandomMoments()
{
    QFETCH(QString, how);
    const quint64 base = seedFromEnvironment(1000);
    const int trials = qEnvironmentVariableIsSet("IFDEMO_TRIALS") ? qEnvironmentVariableIntValue("IFDEMO_TRIALS") : 40;
    const quiet_platform::Scope quiet;

    int inDialog = 0;
    for (int trial = 0; trial < trials; ++trial) {
        const quint64 seed = base + quint64(trial);
        const int moment = 1 + int(std::mt19937_64(~seed)() % 60);
        const QString replay = u"seed %1, ended after %2 events; replay: IFDEMO_SEED=%1 IFDEMO_TRIALS=1 %3 endAtRandomMoments:\"%4\""_s
                                   .arg(seed).arg(moment).arg(QCoreApplication::applicationFilePath(), QString::fromUtf8(QTest::currentDataTag()));

        TForm1 form;
        form.Timer1->setInterval(24 * 3600 * 1000); // the driver gives the ticks
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        EventDriver driver(form, seed, moment);
        driver.endName = how;
        driver.endAction = [&] {
            if (how == u"close")
                form.close();
            else if (how == u"quit")
                QCoreApplication::quit();
            else
                QApplication::closeAllWindows();
        };
        driver.start();
        int status = -1;
        {
            Watchdog watchdog(10, replay);
            status = QApplication::exec();
        }
        const QString events = driver.log.mid(qMax(0, driver.log.size() - 12)).join(u"\n  "_s);
        const auto why = [&](const QString &what) { return (what + u"\n"_s + replay + u"\n  "_s + events).toLocal8Bit(); };
        QVERIFY2(driver.failureSoFar().isEmpty(), why(driver.failureSoFar()).constData());
        QVERIFY2(driver.ended, why(u"the events did not come to their end"_s).constData());
        QVERIFY2(status == 0, why(u"the application's loop returned %1"_s.arg(status)).constData());
        QVERIFY2(!QApplication::activeModalWidget(), why(u"a dialog is left open"_s).constData());
        QVERIFY2(!form.isVisible(), why(u"the window is still shown"_s).constData());
        QVERIFY2(!form.Timer1->isEnabled(), why(u"the timer still runs"_s).constData());
        if (driver.endedInDialog) {
            ++inDialog;
            // Step 1 ended without touching the window: no value, nothing echoed.
            QVERIFY2(form.nextStep() == 1 && form.z_x->caption()->text() == u"?!"_s
                         && form.mOut->document()->blockCount() == 1,
                     why(u"the step went on under the closing window"_s).constData());
        }
    }
    qInfo().noquote() << u"%1 ends at random moments (%2 of them while the dialog asked), from seed %3"_s
                             .arg(trials).arg(inDialog).arg(base);
}

IFDEMO_WIDGET_TEST_MAIN(RandomEventsTest)
#include "tst_random_events.moc"
