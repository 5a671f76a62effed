#include "panel.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>

Panel::Panel(QWidget *parent, Bevel bevel) : QWidget(parent), bevel(bevel)
{
    setAutoFillBackground(true);
}

void Panel::setBorder(int width, bool line)
{
    borderWidth = width;
    singleLine = line;
    if (label)
        label->setGeometry(captionRect());
    update();
}

QLabel *Panel::caption()
{
    if (!label) {
        label = new QLabel(this);
        label->setAlignment(Qt::AlignCenter);
        label->setGeometry(captionRect());
    }
    return label;
}

void Panel::setCaption(const QString &text)
{
    caption()->setText(text);
    fitCaption();
}

QRect Panel::captionRect() const
{
    const int inset = (bevel == Bevel::Raised ? 1 : 0) + borderWidth + (singleLine ? 1 : 0);
    return rect().adjusted(inset, inset, -inset, -inset);
}

void Panel::fitCaption()
{
    if (!label)
        return;
    QFont f = font(); // the panel's own font is the caption's full size
    if (shrinkToFit) {
        const int room = captionRect().width();
        while (f.pixelSize() > 6 && QFontMetrics(f).horizontalAdvance(label->text()) > room)
            f.setPixelSize(f.pixelSize() - 1);
    }
    label->setFont(f);
}

void Panel::resizeEvent(QResizeEvent *)
{
    if (label) {
        label->setGeometry(captionRect());
        fitCaption();
    }
}

void Panel::paintEvent(QPaintEvent *)
{
    // Lines are filled one-pixel rectangles on the outermost pixels: a pen's line straddles
    // the pixel edge, and at a scale of 2 it comes out half as thick and half a pixel off.
    QPainter p(this);
    const auto frame = [&p](QRect r, const QColor &topLeft, const QColor &bottomRight) {
        p.fillRect(r.left(), r.top(), r.width(), 1, topLeft);
        p.fillRect(r.left(), r.top(), 1, r.height(), topLeft);
        p.fillRect(r.left(), r.bottom(), r.width(), 1, bottomRight);
        p.fillRect(r.right(), r.top(), 1, r.height(), bottomRight);
    };
    QRect r = rect();
    if (bevel == Bevel::Raised) {
        frame(r, palette().color(QPalette::Light), palette().color(QPalette::Dark));
        r.adjust(1, 1, -1, -1);
    }
    if (singleLine) {
        r.adjust(borderWidth, borderWidth, -borderWidth, -borderWidth);
        frame(r, palette().color(QPalette::Dark), palette().color(QPalette::Dark));
    }
}
