#pragma once
// Tells a screen reader what has just happened, wherever the keyboard focus is, and shows
// nothing: a widget of no size whose accessible role is a notification. Each time it is shown,
// the screen reader reads its name out (Orca does for a notification that starts showing).
// Each announcement is also emitted as said(), for whatever else passes it on.

#include <QWidget>

class Announcer : public QWidget
{
    Q_OBJECT

public:
    explicit Announcer(QWidget *parent);

    void say(const QString &text);

signals:
    void said(const QString &text);
};
