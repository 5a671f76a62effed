/*
 * Wraps a QTimer, passing its timeout on as this object's own signal and starting it only when
 * idle.
 */
#include "timer.h"

Timer::Timer(QObject *parent) : QObject(parent)
{
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(Interval);
    connect(&timer, &QTimer::timeout, this, &Timer::timeout);
}

void Timer::setEnabled(bool enabled)
{
    if (!enabled)
        timer.stop();
    else if (!timer.isActive())
        timer.start();
}
