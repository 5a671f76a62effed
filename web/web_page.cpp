#include "web_page.h"

#include "platform/application.h"
#include "platform/language.h"
#include "platform/scaling.h"
#include "window/Unit1.h"
#include "window/actions.h"
#include "window/announcer.h"
#include "window/question_dialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QInputDialog>
#include <QInputMethod>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <emscripten/bind.h>
#include <emscripten/html5.h>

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

WebPage *thePage = nullptr;

// Called by the page's button number index.
void press(int index)
{
    if (thePage)
        thePage->press(index);
}

// Called by the page once its container is sized for factor f.
void fit(double f)
{
    if (thePage)
        thePage->fit(f);
}

// Called by the page's answer number choice.
void answer(int choice)
{
    if (thePage)
        thePage->answer(choice);
}

// Keys go at once to the field of a dialog just shown: its window is made the active one, the
// field gets the focus, and the browser's own focus follows to Qt's input element. (Once the
// dialog is shown: the browser's focus stays on the main window's canvas, and the dialog gives
// the focus to its default button.)
void focusInput(QWidget *field)
{
    QTimer::singleShot(0, field, [field] {
        field->window()->activateWindow();
        field->setFocus(Qt::ActiveWindowFocusReason);
        if (QGuiApplication::focusObject() == field)
            QGuiApplication::inputMethod()->show();
    });
}

} // namespace

EMSCRIPTEN_BINDINGS(ifdemo_page)
{
    emscripten::function("ifdemoPress", &press);
    emscripten::function("ifdemoFit", &fit);
    emscripten::function("ifdemoAnswer", &answer);
}

WebPage::WebPage(TForm1 &window) : window(window)
{
    thePage = this;
    // The window's title, language and first frame, and a dialog shown.
    qApp->installEventFilter(this);
    connect(window.announcer, &Announcer::said, this, &WebPage::announce);
    connect(&window, &TForm1::settled, this, &WebPage::refresh);
    // A mode changes the window's size, which tellSize hands the page, and its strip.
    connect(&window, &TForm1::modesChanged, this, &WebPage::refresh);
    document().set("title", text(window.windowTitle()));
    document()["documentElement"].set("lang", text(language::current()));
    // What the page does itself is no item of the window's here: the page fits the window to
    // itself (full screen).
    for (const WindowAction &row : WindowActions)
        if (row.desktopOnly)
            if (QAction *action = window.findChild<QAction *>(QLatin1StringView(row.name)))
                action->setVisible(false);
    mirror();
    tellSize();
}

WebPage::~WebPage()
{
    if (thePage == this)
        thePage = nullptr;
}

bool WebPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &window) {
        if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Resize)
            tellSize();
        if (event->type() == QEvent::Paint && !painted) {
            // The window's first frame is being painted: the icon (which only the dialog's
            // title bar shows) is read once it is on the page, not before it, and not before
            // the browser's next frame either, which it would hold up (the page sees the first
            // frame's pixels in that one).
            painted = true;
            emscripten_request_animation_frame(
                [](double, void *) -> EM_BOOL {
                    QTimer::singleShot(0, qApp, &Application::setIcon);
                    return EM_FALSE;
                },
                nullptr);
        } else if (event->type() == QEvent::WindowTitleChange)
            document().set("title", text(window.windowTitle()));
        else if (event->type() == QEvent::LanguageChange) {
            document()["documentElement"].set("lang", text(language::current()));
            QTimer::singleShot(0, this, &WebPage::refresh); // once the window has its texts
        }
    } else if (event->type() == QEvent::Show) {
        if (auto *dialog = qobject_cast<QInputDialog *>(watched))
            if (auto *edit = dialog->findChild<QLineEdit *>())
                focusInput(edit);
        if (auto *dialog = qobject_cast<QDialog *>(watched);
            dialog && dialog->objectName() == QLatin1StringView(QuestionDialogName))
            mirrorQuestion(dialog);
    } else if (event->type() == QEvent::Hide && watched == question) {
        unmirrorQuestion();
    }
    return false;
}

void WebPage::shown()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
}

void WebPage::announce(const QString &sentence)
{
    val live = element("live");
    if (live.isNull() || live.isUndefined())
        return;
    // Emptied first, so that the same sentence twice is read twice.
    live.set("textContent", val(""));
    live.set("textContent", text(sentence));
    // The strip shows the same sentence once the step is told.
    QTimer::singleShot(0, this, &WebPage::refresh);
}

void WebPage::press(int index)
{
    if (index < 0 || index >= buttons.size() || !buttons[index])
        return;
    QAbstractButton *button = buttons[index];
    // Out of the browser's event handler: the click runs a step, which may open the dialog.
    QTimer::singleShot(0, button, [button] {
        if (button->isEnabled())
            button->click();
    });
}

void WebPage::fit(double f)
{
    if (!(f > 0))
        return;
    scaling::setFactor(f);
    // Qt's screen measures its container anew and fits the window (shown full screen) to it:
    // the screen is the container's size divided by f, the window's own size again.
    val::module_property("qtResizeAllScreens")(val::undefined());
}

void WebPage::tellSize()
{
    // A fixed size: the designed window's, or taller where a strip is added below it.
    const QSize size = window.minimumSize();
    if (size == toldSize || size.isEmpty())
        return;
    toldSize = size;
    val screenContainer = element("screen");
    if (screenContainer.isNull() || screenContainer.isUndefined())
        return;
    val detail = val::object();
    detail.set("width", size.width());
    detail.set("height", size.height());
    val init = val::object();
    init.set("detail", detail);
    screenContainer.call<bool>("dispatchEvent", val::global("CustomEvent").new_(val("ifdemo-window-size"), init));
}

void WebPage::mirror()
{
    val controls = element("controls");
    if (controls.isNull() || controls.isUndefined())
        return;
    const val pressFunction = val::module_property("ifdemoPress");
    for (QAbstractButton *button : window.buttonsInTabOrder()) {
        val b = document().call<val>("createElement", val("button"));
        b.set("type", val("button"));
        b.set("onclick", pressFunction.call<val>("bind", val::null(), val(int(buttons.size()))));
        controls.call<void>("appendChild", b);
        buttons << button;
        elements << b;
    }
    screen = window.mOut;
    screenElement = document().call<val>("createElement", val("textarea"));
    screenElement.set("readOnly", val(true));
    screenElement.set("tabIndex", val(-1));
    controls.call<void>("appendChild", screenElement);
    connect(screen, &QPlainTextEdit::textChanged, this, &WebPage::refresh);
    refresh();
}

void WebPage::refresh()
{
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        if (!buttons[i])
            continue;
        const QAbstractButton *button = buttons[i];
        const QString name = button->accessibleName().isEmpty() ? button->text() : button->accessibleName();
        elements[i].set("textContent", text(name));
        elements[i].set("disabled", val(!button->isEnabled()));
    }
    if (screen) {
        screenElement.call<void>("setAttribute", val("aria-label"), text(screen->accessibleName()));
        screenElement.set("value", text(screen->toPlainText()));
    }
    // The explanation's strip, while a mode shows it: a region named as the strip, its text.
    const QLabel *strip = window.Explanation;
    const bool shown = strip && strip->isVisibleTo(&window);
    if (shown && stripElement.isUndefined()) {
        val controls = element("controls");
        if (controls.isNull() || controls.isUndefined())
            return;
        stripElement = document().call<val>("createElement", val("div"));
        stripElement.call<void>("setAttribute", val("role"), val("region"));
        controls.call<void>("appendChild", stripElement);
    }
    if (!stripElement.isUndefined()) {
        stripElement.set("hidden", val(!shown));
        if (shown) {
            stripElement.call<void>("setAttribute", val("aria-label"), text(strip->accessibleName()));
            stripElement.set("textContent", text(strip->text()));
        }
    }
}


void WebPage::mirrorQuestion(QDialog *dialog)
{
    unmirrorQuestion();
    val controls = element("controls");
    if (controls.isNull() || controls.isUndefined())
        return;
    question = dialog;
    // As a screen reader reads a dialog that opens: its title, the question, the answers, here
    // numbered as their digits answer.
    QString told = dialog->windowTitle() + u". "_s + dialog->accessibleDescription();
    questionElement = document().call<val>("createElement", val("div"));
    questionElement.call<void>("setAttribute", val("role"), val("dialog"));
    questionElement.call<void>("setAttribute", val("aria-label"), text(dialog->windowTitle()));
    val asked = document().call<val>("createElement", val("p"));
    asked.set("id", val("question"));
    asked.set("textContent", text(dialog->accessibleDescription()));
    questionElement.call<void>("setAttribute", val("aria-describedby"), val("question"));
    questionElement.call<void>("appendChild", asked);
    const val answerFunction = val::module_property("ifdemoAnswer");
    for (int choice = 1;; ++choice) {
        const auto *button = dialog->findChild<QPushButton *>(u"answer%1"_s.arg(choice));
        if (!button)
            break;
        told += u" %1. %2."_s.arg(choice).arg(button->text());
        val b = document().call<val>("createElement", val("button"));
        b.set("type", val("button"));
        b.set("textContent", text(button->text()));
        b.set("onclick", answerFunction.call<val>("bind", val::null(), val(choice)));
        questionElement.call<void>("appendChild", b);
    }
    controls.call<void>("appendChild", questionElement);
    announce(told);
    // Keys go at once to the dialog, its first answer keeping the focus that it is given.
    QTimer::singleShot(0, dialog, [dialog] { dialog->activateWindow(); });
}

void WebPage::unmirrorQuestion()
{
    if (!questionElement.isUndefined())
        questionElement.call<void>("remove");
    questionElement = val::undefined();
    question = nullptr;
}

void WebPage::answer(int choice)
{
    if (!question)
        return;
    auto *button = question->findChild<QPushButton *>(u"answer%1"_s.arg(choice));
    if (!button)
        return;
    // Out of the browser's event handler, as the window's buttons are pressed.
    QTimer::singleShot(0, button, [button] { button->click(); });
}
