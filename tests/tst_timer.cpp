// The timer as a switch: enabling a running timer keeps its countdown.

#include "platform/timer.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

class TimerTest : public QObject
{
    Q_OBJECT

private slots:
    void startsDisabledWithOneSecond()
    {
        Timer t;
        QVERIFY(!t.isEnabled());
        QCOMPARE(t.interval(), 1000);
    }

    void enablingTwiceKeepsTheCountdown()
    {
        Timer t;
        QSignalSpy ticks(&t, &Timer::timeout);
        QElapsedTimer clock;
        clock.start();
        t.setEnabled(true);
        QTest::qWait(600);
        t.setEnabled(true); // must not restart: the tick still comes at about 1000 ms
        QVERIFY(t.isEnabled());
        QVERIFY(ticks.wait(1500));
        const qint64 at = clock.elapsed();
        QVERIFY2(at < 1400, qPrintable(QString::number(at))); // a restart would tick at 1600
        t.setEnabled(false);
        QVERIFY(!t.isEnabled());
    }

    void disablingStopsIt()
    {
        Timer t;
        t.setInterval(50);
        QSignalSpy ticks(&t, &Timer::timeout);
        t.setEnabled(true);
        t.setEnabled(false);
        QVERIFY(!t.isEnabled());
        QTest::qWait(150);
        QCOMPARE(ticks.count(), 0);
    }
};

QTEST_GUILESS_MAIN(TimerTest)
#include "tst_timer.moc"
