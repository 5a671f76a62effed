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

void Panel::setFaceColor(const QColor &color)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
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
    QPainter p(this);
    QRect r = rect().adjusted(0, 0, -1, -1);
    if (bevel == Bevel::Raised) {
        p.setPen(palette().color(QPalette::Light));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(palette().color(QPalette::Dark));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        r.adjust(1, 1, -1, -1);
    }
    if (singleLine) {
        r.adjust(borderWidth, borderWidth, -borderWidth, -borderWidth);
        p.setPen(palette().color(QPalette::Dark));
        p.drawRect(r);
    }
}
