// What the browser tests (tests/web/page.test.js) ask of the program beyond what the page
// offers anyone, as functions of the module: linked into the tests' build of the program
// alone (if-demo-web-test, web/web.cmake), never into the page that is shipped.

#include <QApplication>
#include <QWidget>

#include <emscripten/bind.h>

#include <string>

namespace {

// The objectName of the widget with the keyboard focus.
std::string focusName()
{
    const QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName().toStdString() : std::string();
}

// For the tests of the painted window: a text cursor that does not blink.
void steadyCursor()
{
    QApplication::setCursorFlashTime(0);
}

} // namespace

EMSCRIPTEN_BINDINGS(ifdemo_test_hooks)
{
    emscripten::function("ifdemoFocus", &focusName);
    emscripten::function("ifdemoSteadyCursor", &steadyCursor);
}
