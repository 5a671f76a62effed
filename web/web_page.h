#pragma once
// The page around the window in the browser (Qt for WebAssembly only; main.cpp makes it). A
// window there has no title bar of the desktop's and no screen reader sees into its canvas, so
// the page takes their place: its title is the window's title, its language the program's, a
// live region says what the window announces, and plain HTML controls, unseen, stand for the
// window's buttons and its screen, named as the window names them, and a question while it asks.
// The page's elements are in web/index.html.
// It follows the window from outside, through what the window offers on every platform: its
// announcer's said(), its settled(), its buttons in tab order and its screen, and Qt's own
// events (title, language, a dialog shown). The window knows nothing of it.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSize>

#include <emscripten/val.h>

class QAbstractButton;
class QDialog;
class QPlainTextEdit;
class TForm1;

class WebPage : public QObject
{
public:
    // Follows window; made once it is built, before it is shown, and gone before it is.
    explicit WebPage(TForm1 &window);
    ~WebPage() override;

    // The window just shown. Qt for WebAssembly paints a window first in the browser's next
    // animation frame, and the repaint of the whole window that showing it asked for would
    // come only after that frame, painting every control a second time: it is taken into the
    // first frame instead.
    void shown();
    // Presses the page's button number index: clicks the window's button it stands for.
    void press(int index);
    // Draws the program at factor f, the page's container already sized to the window times f
    // (web/page.js): the run goes on as it was, only larger or smaller.
    void fit(double f);
    // Presses the page's answer number choice (from 1) of the question open: clicks its answer.
    void answer(int choice);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The live region's text: a screen reader reads it as it changes.
    void announce(const QString &text);
    // An HTML button for each of the window's buttons, in their tab order, and a read-only
    // text field holding the screen's text.
    void mirror();
    // Brings the mirrored controls up to date (enabled, names, the screen's lines, the strip's text).
    void refresh();
    // Tells the page the window's size in its own pixels, when it is new (the page sizes its
    // container to it): a 'ifdemo-window-size' event on #screen.
    void tellSize();
    // A question shown: the live region reads it with its answers, and the page holds it as a
    // dialog of HTML buttons, one an answer, until it closes.
    void mirrorQuestion(QDialog *dialog);
    void unmirrorQuestion();

    TForm1 &window;
    bool painted = false;
    QSize toldSize;
    QList<QPointer<QAbstractButton>> buttons;
    QList<emscripten::val> elements;
    QPointer<QPlainTextEdit> screen;
    emscripten::val screenElement = emscripten::val::undefined();
    emscripten::val stripElement = emscripten::val::undefined();
    QPointer<QDialog> question;
    emscripten::val questionElement = emscripten::val::undefined();
};
