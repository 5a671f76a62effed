#pragma once
// Reading the real window as a learner sees it: the screen's lines, the buttons' states, and
// the colours as painted (the listing's highlight and branches, the memory cell's marks).

#include "window/Unit1.h"
#include "window/panel.h"

#include <QColor>
#include <QImage>
#include <QLabel>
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

// The colours the window paints with, as the painted pixels have them.
namespace painted {

inline const QColor Yellow(255, 255, 0), White(255, 255, 255), Orange(255, 194, 128);
inline const QColor Green(0, 128, 0), Maroon(128, 0, 0), Black(0, 0, 0);
inline const QColor CellIdle(0xFF, 0xFF, 0xDC); // the tooltip base of the light palette

// How many pixels of a painted widget have exactly this colour.
inline int pixelsOf(const QImage &image, const QColor &color)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y).rgb() == color.rgb();
    return n;
}

inline QColor background(QWidget *w)
{
    return w->grab().toImage().pixelColor(w->width() - 3, w->height() - 3);
}

// The listing's row of line n (from 1).
inline QLabel *row(const TForm1 &f, int n)
{
    return f.ACodeString.at(n - 1);
}

// The line highlighted: 0 none, -1 more than one, -2 a line of another background.
inline int highlightedLine(const TForm1 &f)
{
    int found = 0;
    for (int i = 0; i < f.ACodeString.size(); ++i) {
        const QColor c = background(f.ACodeString[i]);
        if (c == Yellow)
            found = found ? -1 : i + 1;
        else if (c != White)
            return -2;
    }
    return found;
}

// The text colour of a listing line: the one candidate with solid pixels (invalid: none, or
// two).
inline QColor textColor(QLabel *line)
{
    const QImage image = line->grab().toImage();
    QColor result;
    for (const QColor &c : {Green, Maroon, Black}) {
        if (pixelsOf(image, c) > 10) {
            if (result.isValid())
                return QColor();
            result = c;
        }
    }
    return result;
}

inline QColor cellColor(const TForm1 &f)
{
    return f.z_x->grab().toImage().pixelColor(4, 4);
}

} // namespace painted
