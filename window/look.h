#pragma once
// How the window's controls are painted: faces in pixels, text and ground colours as the
// program names them, and captions standing on the baseline Windows gives them; and where
// they stand, as Qt's rectangles of the places in layout.h.

#include "layout.h"
#include "platform/tcolor.h"

#include <QFont>
#include <QPalette>
#include <QRect>

class QLabel;
class QWidget;

QFont pixelFont(const QString &family, int pixels, bool bold = false);

// A text colour for the enabled states; a disabled control keeps the style's greyed text.
void setColor(QWidget *w, QPalette::ColorRole role, TColor c);

void setBackground(QWidget *w, TColor c);

// Windows sets a Tahoma line's baseline one em below its top; Qt reads the face's
// typographic ascent, which is smaller. Pads the top so the text stands where it was designed.
void alignBaseline(QLabel *label);

constexpr QRect rectOf(const layout::Place &p)
{
    return QRect(p.left, p.top, p.width, p.height);
}
