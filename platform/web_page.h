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

// The page's title follows the window's, and its language the program's.
void follow(QWidget *window);

// The live region's text: a screen reader reads it as it changes.
void announce(const QString &text);

// An HTML button for each of these, in this order, named by its text: pressing it (by a
// screen reader, the keyboard or a touch) clicks the window's button. And a read-only text
// field holding the editor's text, named by its accessible name.
void mirror(const QList<QAbstractButton *> &buttons, QPlainTextEdit *screen);
// Brings the mirrored controls up to date (enabled, names, the screen's lines).
void refresh();

// Keys go to the field that has Qt's focus in a window just opened (the input dialog) at
// once: the browser's own focus follows it to Qt's input element.
void focusInput();

} // namespace web_page
