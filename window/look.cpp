/*
 * Makes pixel-sized fonts and sets a single widget's colours or top padding; colours are changed
 * in a copy of the palette, which is then handed back to the widget.
 */
#include "look.h"

#include <QFontMetrics>
#include <QLabel>

QFont pixelFont(const QString &family, int pixels, bool bold)
{
    QFont f(family);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

void setColor(QWidget *w, QPalette::ColorRole role, TColor c)
{
    QPalette p = w->palette();
    const QColor color = toQColor(c, p);
    p.setColor(QPalette::Active, role, color);
    p.setColor(QPalette::Inactive, role, color);
    w->setPalette(p);
}

void setBackground(QWidget *w, TColor c)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, toQColor(c, p));
    w->setPalette(p);
}

void alignBaseline(QLabel *label)
{
    const QFont f = label->font();
    // At 24 pixels with an ascent of 20 the gap is 4; a larger ascent than 24 gives no padding.
    const int gap = f.pixelSize() - QFontMetrics(f).ascent();
    label->setContentsMargins(0, qMax(0, gap), 0, 0);
}
