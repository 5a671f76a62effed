#pragma once
// The page around the window in the browser (built for WebAssembly only). A window there has
// no title bar of the desktop's and no screen reader sees into its canvas, so the page takes
// their place: its title is the window's title, its language the program's, a live region
// says what each step did, and plain HTML controls, unseen, stand for the window's buttons
// and its screen, named as the window names them. The page's elements are in web/index.html.

#include <QString>

class QAbstractButton;
class QPlainTextEdit;
class QWidget;

namespace web_page {

// The page's title follows the window's, and its language the program's; the keyboard's
// focus starts on startFocus, as on the desktop.
void follow(QWidget *window, QWidget *startFocus);

// The live region's text: a screen reader reads it as it changes.
void announce(const QString &text);

// An HTML button for each of these, in this order, named by its text: pressing it (by a
// screen reader, the keyboard or a touch) clicks the window's button. And a read-only text
// field holding the editor's text, named by its accessible name.
void mirror(const QList<QAbstractButton *> &buttons, QPlainTextEdit *screen);
// Brings the mirrored controls up to date (enabled, names, the screen's lines).
void refresh();

// Keys go at once to the field of a dialog just shown: its window is made the active one, the
// field gets the focus, and the browser's own focus follows to Qt's input element.
void focusInput(QWidget *field);

} // namespace web_page
