#pragma once
// A timer that behaves like a switch: enabling one that already runs keeps its countdown
// (QTimer::start() would restart it), disabling stops it. Ticks repeat every interval while
// enabled; precise, because a coarse timer may fire up to 5% early.

#include <QObject>
#include <QTimer>

class Timer : public QObject
{
    Q_OBJECT

public:
    // The pace of an automatic run, one tick a second, as every Timer starts (the benchmark's
    // harness tells Timer1's ticks by it).
    static constexpr int Interval = 1000; // ms

    explicit Timer(QObject *parent = nullptr);

    bool isEnabled() const { return timer.isActive(); }
    void setEnabled(bool enabled);

    int interval() const { return timer.interval(); }
    void setInterval(int ms) { timer.setInterval(ms); }

signals:
    void timeout();

private:
    QTimer timer;
};
