/*
 * Converts a TColor to a QColor: system indices are looked up in the caller's palette, other
 * values are unpacked byte by byte.
 */
#include "tcolor.h"

QColor toQColor(TColor c, const QPalette &palette)
{
    if (isSystemColor(c)) {
        switch (c & 0xFF) {
        case 5: return palette.color(QPalette::Base);         // window background
        case 8: return palette.color(QPalette::WindowText);   // window text
        case 15: return palette.color(QPalette::Button);      // button face
        case 16: return palette.color(QPalette::Dark);        // button shadow
        case 18: return palette.color(QPalette::ButtonText);  // button text
        case 20: return palette.color(QPalette::Light);       // button highlight
        case 23: return palette.color(QPalette::ToolTipText); // tooltip text
        case 24: return palette.color(QPalette::ToolTipBase); // tooltip background
        default: return palette.color(QPalette::Window);
        }
    }
    // clMaroon, 0x000080, becomes QColor(128, 0, 0); a top byte other than 0xFF is dropped, so the
    // result is opaque.
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}
