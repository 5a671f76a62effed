#pragma once
// How the window's controls are painted: faces in pixels, text and ground colours as the
// program names them, and captions standing on the baseline Windows gives them.

#include "platform/tcolor.h"

#include <QFont>
#include <QPalette>

class QLabel;
class QWidget;

QFont pixelFont(const QString &family, int pixels, bool bold = false);

// A text colour for the enabled states; a disabled control keeps the style's greyed text.
void setColor(QWidget *w, QPalette::ColorRole role, TColor c);

void setBackground(QWidget *w, TColor c);

// Windows sets a Tahoma line's baseline one em below its top; Qt reads the face's
// typographic ascent, which is smaller. Pads the top so the text stands where it was designed.
void alignBaseline(QLabel *label);
