#pragma once
// A hang or a busy loop never comes back to the test: a watchdog thread ends the process
// instead, after the given time, with what is needed to find or replay it.

#include <QByteArray>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

class Watchdog
{
public:
    explicit Watchdog(int seconds, const QString &context = QString())
        : message(context.toLocal8Bit()), thread([this, seconds] {
              std::unique_lock lock(mutex);
              if (!wake.wait_for(lock, std::chrono::seconds(seconds), [this] { return stop; })) {
                  std::fprintf(stderr, "FAIL: the program did not end (a hang or a busy loop)%s%s\n",
                               message.isEmpty() ? "" : ": ", message.constData());
                  std::_Exit(3);
              }
          })
    {
    }

    ~Watchdog()
    {
        {
            std::lock_guard lock(mutex);
            stop = true;
        }
        wake.notify_one();
        thread.join();
    }

    Watchdog(const Watchdog &) = delete;
    Watchdog &operator=(const Watchdog &) = delete;

private:
    QByteArray message;
    std::mutex mutex;
    std::condition_variable wake;
    bool stop = false;
    std::thread thread;
};
