/*
 * Sets fonts, palette colours and top padding on single widgets; the padding is worked out again
 * by an event filter whenever a label's font changes.
 */
#include "look.h"

#include <QEvent>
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
    // Works on a copy of the widget's own palette, so roles set earlier survive.
    QPalette p = w->palette();
    const QColor color = toQColor(c, p);
    p.setColor(QPalette::Active, role, color);
    p.setColor(QPalette::Inactive, role, color);
    w->setPalette(p);
}

void setBackground(QWidget *w, TColor c)
{
    // A child widget does not fill its own background by default, so the Window colour alone would
    // not show.
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, toQColor(c, p));
    w->setPalette(p);
}

namespace {

void padToBaseline(QLabel *label)
{
    const QFont f = label->font();
    // With a pixel size of 24 and an ascent of 22 the pad is 2; an ascent above the pixel size
    // gives 0, never a negative margin.
    const int gap = f.pixelSize() - QFontMetrics(f).ascent();
    label->setContentsMargins(0, qMax(0, gap), 0, 0);
}

// The pad follows the label's font: Windows draws the larger window's text with another font
// engine (platform/scaling.cpp), whose ascent differs.
class BaselineKeeper : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FontChange)
            padToBaseline(static_cast<QLabel *>(watched));
        return false;
    }
};

} // namespace

void alignBaseline(QLabel *label)
{
    padToBaseline(label);
    // The keeper is the label's child, so it goes with it.
    label->installEventFilter(new BaselineKeeper(label));
}
