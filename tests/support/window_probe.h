#pragma once
// Reading the real window as a learner sees it: the screen's lines and the buttons' states.

#include "window/Unit1.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTextBlock>

inline QStringList screenLines(const TForm1 &f)
{
    QStringList lines;
    const QTextDocument *doc = f.mOut->document();
    if (doc->isEmpty())
        return lines;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        lines << b.text();
    return lines;
}

// Start, Next, Stop, Auto, Pause: 1 enabled, 0 disabled.
inline QString buttonRow(const TForm1 &f)
{
    QString row;
    for (const QPushButton *b : f.buttons())
        row += b->isEnabled() ? u'1' : u'0';
    return row;
}
