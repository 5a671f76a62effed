// What the browser tests (tests/web/*.test.js) ask of the program beyond what the page
// offers anyone, as functions of the module: linked into the tests' build of the program
// alone (if-demo-web-test, web/web.cmake), never into the page that is shipped.

#include <QApplication>
#include <QWidget>

#include <emscripten/bind.h>
#include <emscripten/emscripten.h>

#include <cstdlib>
#include <string>

namespace {

// The objectName of the widget with the keyboard focus.
std::string focusName()
{
    const QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName().toStdString() : std::string();
}

// The centre of the visible widget named so, in the screen's coordinates (which are the
// page's: the screen is the container where it stands on the page), as "x,y"; empty where
// there is none.
std::string centreOf(const std::string &name)
{
    for (const QWidget *top : QApplication::topLevelWidgets()) {
        const QWidget *w = top->objectName().toStdString() == name ? top
                                                                   : top->findChild<QWidget *>(QString::fromStdString(name));
        if (w && w->isVisible()) {
            const QPoint c = w->mapToGlobal(w->rect().center());
            return std::to_string(c.x()) + ',' + std::to_string(c.y());
        }
    }
    return {};
}

// For the tests of the painted window: a text cursor that does not blink.
void steadyCursor()
{
    QApplication::setCursorFlashTime(0);
}

// For the tests of the page's words when the program ends: a crash, and an exit with a code.
void crash()
{
    std::abort();
}

void exitWith(int code)
{
    emscripten_force_exit(code);
}

} // namespace

EMSCRIPTEN_BINDINGS(ifdemo_test_hooks)
{
    emscripten::function("ifdemoFocus", &focusName);
    emscripten::function("ifdemoSteadyCursor", &steadyCursor);
    emscripten::function("ifdemoCrash", &crash);
    emscripten::function("ifdemoExit", &exitWith);
    emscripten::function("ifdemoCentre", &centreOf);
}
