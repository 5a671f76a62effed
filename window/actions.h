#pragma once
// The window's keys and the items of its context menu, as one set of actions: a row each, with
// the keys that do it and where they act, its caption where the menu shows it, whether a
// browser keeps its keys for itself, what it does (a handler of TForm1) and whether it can act
// now. TForm1 makes a QAction of each row as it is built (makeActions); the context menu shows
// the rows that have a caption, in this order, greyed while they cannot act, and then its
// languages (language_menu.h).
// Not here: the keys Qt's own controls have (Tab, Space on a button, Ctrl+A and Ctrl+C in the
// texts, Enter and Escape in the dialog) and the Menu key, which the platform itself turns into
// a request for the context menu.

#include "Unit1.h"

#include <QKeyCombination>
#include <QList>

#include <array>

class QAction;

struct WindowAction
{
    // The widget its keys act within: the whole window, or the demonstration's page.
    enum class Scope { Window, DemonstrationTab };

    const char *name; // the QAction's objectName
    // Its keys, the first one shown beside its caption; Qt::Key_unknown for none.
    std::array<QKeyCombination, 2> keys;
    Qt::ShortcutContext context = Qt::WindowShortcut;
    Scope scope = Scope::Window;
    // In the menu, in the catalogues' context TForm1: while the first page shows and while the
    // second one does (none: the first). None at all: the row is a key, not in the menu.
    std::array<const char *, 2> captions = {};
    // In a browser these keys are the browser's own (its tabs, full screen, zoom) and never
    // come to the window there: the row's job needs another way in as well (F2, the menu).
    bool keptByBrowser = false;
    void (TForm1::*act)() = nullptr;
    bool (TForm1::*canAct)() const = nullptr; // none: it can always act
    bool (TForm1::*checked)() const = nullptr; // a check item: whether it is checked
    QAction *TForm1::*item = nullptr;         // the field that holds its QAction, if the window has one
    // Hidden in a browser (web/web_page.cpp), where the page fits the window to itself (full
    // screen).
    bool desktopOnly = false;
};

inline constexpr WindowAction WindowActions[] = {
    // A step back, by keys anywhere in the demonstration's page and by the menu.
    {.name = "stepBack",
     .keys = {Qt::Key_Backspace, Qt::CTRL | Qt::Key_Z},
     .context = Qt::WidgetWithChildrenShortcut,
     .scope = WindowAction::Scope::DemonstrationTab,
     .captions = {QT_TRANSLATE_NOOP("TForm1", "Шаг назад")},
     .act = &TForm1::goBack,
     .canAct = &TForm1::canGoBack,
     .item = &TForm1::stepBackItem},
    // The other tab, by a key that works alike everywhere, in a browser too; its caption names
    // the tab it goes to.
    {.name = "otherTab",
     .keys = {Qt::Key_F2},
     .context = Qt::WidgetWithChildrenShortcut,
     .captions = {QT_TRANSLATE_NOOP("TForm1", "Текст программы для копирования"),
                  QT_TRANSLATE_NOOP("TForm1", "Вернуться к демонстрации")},
     .act = &TForm1::showOtherTab,
     .item = &TForm1::otherTabItem},
    // The modes, check items without keys: remembered for the next start (modes.h).
    {.name = "questions",
     .keys = {},
     .captions = {QT_TRANSLATE_NOOP("TForm1", "Задавать вопросы")},
     .act = &TForm1::toggleQuestions,
     .checked = &TForm1::questionsMode,
     .item = &TForm1::questionsItem},
    {.name = "explain",
     .keys = {},
     .captions = {QT_TRANSLATE_NOOP("TForm1", "Объяснять шаги")},
     .act = &TForm1::toggleExplain,
     .checked = &TForm1::explainMode,
     .item = &TForm1::explainItem},
    // The tabs' own keys, round.
    {.name = "nextPage",
     .keys = {Qt::CTRL | Qt::Key_Tab, Qt::CTRL | Qt::Key_PageDown},
     .keptByBrowser = true,
     .act = &TForm1::nextPage},
    {.name = "previousPage",
     .keys = {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, Qt::CTRL | Qt::Key_PageUp},
     .keptByBrowser = true,
     .act = &TForm1::previousPage},
    // Full screen, for a projector, and back: the window as large as the screen holds it.
    {.name = "fullScreen",
     .keys = {Qt::Key_F11},
     .captions = {QT_TRANSLATE_NOOP("TForm1", "Во весь экран")},
     .keptByBrowser = true,
     .act = &TForm1::toggleFullScreen,
     .checked = &TForm1::isFullScreenShown,
     .item = &TForm1::fullScreenItem,
     .desktopOnly = true},
    // Esc leaves full screen too, once a dialog or a menu open has taken it.
    {.name = "leaveFullScreen",
     .keys = {Qt::Key_Escape},
     .act = &TForm1::leaveFullScreen,
     .canAct = &TForm1::isFullScreenShown},
    // The window itself zoomed by a step, and back to its designed size.
    {.name = "zoomIn",
     .keys = {Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::Key_Equal},
     .keptByBrowser = true,
     .act = &TForm1::zoomIn,
     .canAct = &TForm1::canZoom},
    {.name = "zoomOut",
     .keys = {Qt::CTRL | Qt::Key_Minus},
     .keptByBrowser = true,
     .act = &TForm1::zoomOut,
     .canAct = &TForm1::canZoom},
    {.name = "zoomReset",
     .keys = {Qt::CTRL | Qt::Key_0},
     .keptByBrowser = true,
     .act = &TForm1::zoomReset,
     .canAct = &TForm1::canZoom},
    // The context menu for the control that has the focus, as the Menu key opens it: every
    // platform's key for it, where only Windows makes it one.
    {.name = "openMenu", .keys = {Qt::SHIFT | Qt::Key_F10}, .act = &TForm1::openMenu},
};

// No key does two things: Qt would take it for neither.
constexpr bool eachKeyOnce()
{
    int seen = 0;
    std::array<int, 2 * std::size(WindowActions)> keys{};
    for (const WindowAction &row : WindowActions)
        for (QKeyCombination key : row.keys)
            if (key.key() != Qt::Key_unknown) {
                for (int i = 0; i < seen; ++i)
                    if (keys[i] == key.toCombined())
                        return false;
                keys[seen++] = key.toCombined();
            }
    return true;
}
static_assert(eachKeyOnce());

// A QAction of each row, in the order of the rows, its keys acting within the row's scope; the
// rows with a caption go into the window's context menu.
QList<QAction *> makeActions(TForm1 &form);

// Each action's caption in the language chosen, for the page shown (0 the first).
void captionActions(const QList<QAction *> &actions, int page);
