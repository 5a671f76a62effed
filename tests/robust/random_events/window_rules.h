#pragma once
// The rules the window must obey after every event of the random-event test, read from the
// window as a user sees it and from the engine's state. Each check returns what is broken,
// or an empty text when every rule holds.

#include "platform/tcolor.h"

#include <QList>
#include <QRgb>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

class TForm1;

// What the user can see and what the engine holds; two equal snapshots mean nothing changed.
struct Snapshot
{
    int nextStep = 0;
    bool autoRun = false;
    int x = 0;
    bool timer = false;
    QString buttons;
    QStringList screen;
    QString cell;
    QRgb cellColor = 0;
    QList<QRgb> lineBackgrounds;
    QList<QRgb> lineColors;

    bool operator==(const Snapshot &) const = default;
};

class WindowRules
{
public:
    explicit WindowRules(const TForm1 &form) : form(form) {}

    Snapshot snapshot() const;

    // After any event, with the dialog open or not: the button row for the mode, a known
    // step, the timer on exactly in an automatic run between steps, the screen's lines, one
    // highlighted line at most and the right one, the memory cell.
    QString check() const;

    // After the event named, which was done on the window as `before` shows it.
    QString afterStart(bool autoRun) const;
    QString afterStop(const Snapshot &before) const;
    QString afterPause(const Snapshot &before) const;
    QString afterStep(const Snapshot &before, const QString &what) const; // Next or a tick

    // Step 1 went on after an answer: it may only after OK on the text of a number other
    // than -32001 (value), and x is then that number.
    QString afterInput(bool cancelled, std::optional<std::int32_t> value) const;

private:
    QRgb rgbOf(TColor c) const;

    const TForm1 &form;
};
