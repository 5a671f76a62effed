#include "web_page.h"

#include "application.h"
#include "language.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QInputMethod>
#include <QList>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <emscripten/bind.h>
#include <emscripten/val.h>

using emscripten::val;
using namespace Qt::StringLiterals;

namespace {

val document()
{
    return val::global("document");
}

val element(const char *id)
{
    return document().call<val>("getElementById", val(id));
}

val text(const QString &s)
{
    return val(s.toStdString());
}

struct Mirror {
    QList<QPointer<QAbstractButton>> buttons;
    QList<val> elements;
    QPointer<QPlainTextEdit> screen;
    val screenElement = val::undefined();
};

Mirror &mirrored()
{
    static Mirror m;
    return m;
}

// The page's title and language, from the window's events.
class Follower : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !painted) {
            // The window's first frame is being painted: the icon (which only the dialog's
            // title bar shows) is read once it is on the page, not before it.
            painted = true;
            QTimer::singleShot(0, this, &Application::setIcon);
        } else if (event->type() == QEvent::WindowTitleChange)
            document().set("title", text(static_cast<QWidget *>(watched)->windowTitle()));
        else if (event->type() == QEvent::LanguageChange) {
            document()["documentElement"].set("lang", text(language::current()));
            QTimer::singleShot(0, this, &web_page::refresh); // once the window has its texts
        }
        return false;
    }

private:
    bool painted = false;
};

// On WebAssembly the window's native window, made as the window is built, hands the focus to
// the first control of its focus chain: it goes to the control the window starts with as soon
// as the event loop runs.
void keepStartFocus(QWidget *startFocus)
{
    QTimer::singleShot(0, startFocus, [startFocus] { startFocus->setFocus(Qt::ActiveWindowFocusReason); });
}

// Called by the page's button number index.
void press(int index)
{
    const Mirror &m = mirrored();
    if (index < 0 || index >= m.buttons.size() || !m.buttons[index])
        return;
    QAbstractButton *button = m.buttons[index];
    // Out of the browser's event handler: the click runs a step, which may open the dialog.
    QTimer::singleShot(0, button, [button] {
        if (button->isEnabled())
            button->click();
    });
}

// The objectName of the widget with the keyboard focus, for the page's tests.
std::string focusName()
{
    const QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName().toStdString() : std::string();
}

// For the page's tests of the painted window: a text cursor that does not blink.
void steadyCursor()
{
    QApplication::setCursorFlashTime(0);
}

} // namespace

EMSCRIPTEN_BINDINGS(ifdemo_page)
{
    emscripten::function("ifdemoPress", &press);
    emscripten::function("ifdemoFocus", &focusName);
    emscripten::function("ifdemoSteadyCursor", &steadyCursor);
}

namespace web_page {

void follow(QWidget *window, QWidget *startFocus)
{
    window->installEventFilter(new Follower(window));
    keepStartFocus(startFocus);
    document().set("title", text(window->windowTitle()));
    document()["documentElement"].set("lang", text(language::current()));
}

void announce(const QString &sentence)
{
    val live = element("live");
    if (live.isNull() || live.isUndefined())
        return;
    // Emptied first, so that the same sentence twice is read twice.
    live.set("textContent", val(""));
    live.set("textContent", text(sentence));
}

void mirror(const QList<QAbstractButton *> &buttons, QPlainTextEdit *screen)
{
    val controls = element("controls");
    if (controls.isNull() || controls.isUndefined())
        return;
    Mirror &m = mirrored();
    const val pressFunction = val::module_property("ifdemoPress");
    for (QAbstractButton *button : buttons) {
        val b = document().call<val>("createElement", val("button"));
        b.set("type", val("button"));
        b.set("onclick", pressFunction.call<val>("bind", val::null(), val(int(m.buttons.size()))));
        controls.call<void>("appendChild", b);
        m.buttons << button;
        m.elements << b;
    }
    m.screen = screen;
    m.screenElement = document().call<val>("createElement", val("textarea"));
    m.screenElement.set("readOnly", val(true));
    m.screenElement.set("tabIndex", val(-1));
    controls.call<void>("appendChild", m.screenElement);
    QObject::connect(screen, &QPlainTextEdit::textChanged, screen, &refresh);
    refresh();
}

void refresh()
{
    Mirror &m = mirrored();
    for (qsizetype i = 0; i < m.buttons.size(); ++i) {
        if (!m.buttons[i])
            continue;
        const QAbstractButton *button = m.buttons[i];
        const QString name = button->accessibleName().isEmpty() ? button->text() : button->accessibleName();
        m.elements[i].set("textContent", text(name));
        m.elements[i].set("disabled", val(!button->isEnabled()));
    }
    if (m.screen) {
        m.screenElement.call<void>("setAttribute", val("aria-label"), text(m.screen->accessibleName()));
        m.screenElement.set("value", text(m.screen->toPlainText()));
    }
}

void focusInput(QWidget *field)
{
    // Once the dialog is shown: the browser's focus stays on the main window's canvas, and
    // the dialog gives the focus to its default button.
    QTimer::singleShot(0, field, [field] {
        field->window()->activateWindow();
        field->setFocus(Qt::ActiveWindowFocusReason);
        if (QGuiApplication::focusObject() == field)
            QGuiApplication::inputMethod()->show();
    });
}

} // namespace web_page
