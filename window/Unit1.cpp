#include "Unit1.h"

#include "announcer.h"
#include "context_menu.h"
#include "layout.h"
#include "listing.h"
#include "look.h"
#include "page_control.h"
#include "panel.h"
#include "platform/faces.h"
#include "platform/input_query.h"
#include "platform/picture.h"
#include "platform/tcolor.h"
#include "platform/timer.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QWindow>

#include <algorithm>
#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

constexpr QRect rectOf(const layout::Place &p)
{
    return QRect(p.left, p.top, p.width, p.height);
}

QLabel *newLabel(QWidget *parent, const QString &name, const QString &text, QRect geometry)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    alignBaseline(label);
    return label;
}

// The memory cell while its variable has no value given.
const QString NoValueShown = u"?!"_s;

Panel *newPanel(QWidget *parent, const QString &name, QRect geometry, Panel::Bevel bevel = Panel::Bevel::Raised)
{
    auto *panel = new Panel(parent, bevel);
    panel->setObjectName(name);
    panel->setGeometry(geometry);
    return panel;
}

} // namespace

TForm1::TForm1(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(u"Form1"_s);
    setFont(pixelFont(InterfaceFace, 11));
    setBackground(this, clBtnFace);
    setColor(this, QPalette::WindowText, clWindowText);
    setFixedSize(layout::ClientWidth, layout::ClientHeight);

    PageControl1 = new PageControl(this);
    PageControl1->setObjectName(u"PageControl1"_s);
    PageControl1->setGeometry(0, 0, layout::ClientWidth, layout::ClientHeight);
    // Named after the first tab's caption as the window was designed, whatever the language.
    TabSheet1 = PageControl1->addPage({}, u"Демонстрация"_s);
    TabSheet2 = PageControl1->addPage({}, u"TabSheet2"_s);
    // An editor's constructor lays out an empty document of its own in the application's
    // font before the editor takes its face, so the toolkit would load the default face for
    // nothing the window shows (the input dialog loads it when it comes). While the tabs are
    // built, the window's own face stands in.
    const QFont applicationFont = QApplication::font();
    QApplication::setFont(font());
    createDemonstrationTab();
    createCopyTab();
    QApplication::setFont(applicationFont);
    PageControl1->setCurrentIndex(0);

    Timer1 = new Timer(this);
    Timer1->setObjectName(u"Timer1"_s);
    connect(Timer1, &Timer::timeout, this, [this] { handle(&StepMachine::Timer1Timer, Timer1); });
    announcer = new Announcer(this);
    feedback = std::make_unique<StepFeedback>(announcer);
    // Beyond the designed window, by keys anywhere in the demonstration tab and by the menu.
    contextMenu = new ContextMenu(this);
    stepBackItem = contextMenu->addItem( // its caption: retranslate()
        {}, {Qt::Key_Backspace, Qt::CTRL | Qt::Key_Z}, TabSheet1, [this] { goBack(); },
        [this] { return canStepBack(); });
    // The other tab, by a key that works alike everywhere, in a browser too (which keeps
    // Ctrl+Tab and Ctrl+Page Down for its own tabs); its caption: captionOtherTabItem().
    otherTabItem = contextMenu->addItem({}, {Qt::Key_F2}, this, [this] { showOtherTab(); });
    connect(PageControl1->tabBar(), &QTabBar::currentChanged, this, [this] { captionOtherTabItem(); });
    contextMenu->addLanguages();
    contextMenu->addOwnMenu(Memo1); // Copy and Select All first on the copy tab

    // Tab goes from the screen through the buttons as they stand on the bar, left to right.
    QWidget *previous = mOut;
    for (QWidget *button : buttonsInTabOrder())
        setTabOrder(std::exchange(previous, button), button);

    // The frame, title bar and borders included, stands centred on the screen's free area.
    // The platform knows the frame's size once the native window exists (Windows does; an X
    // window manager tells it only once the window is shown, so there the client is centred).
    create();
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame = rect().marginsAdded(windowHandle()->frameMargins());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft()); // a window's position is its frame's
    }
    // The keyboard starts on the screen. Given once the native window exists: making it may
    // hand the focus to the first control of the chain (on WebAssembly it does).
    mOut->setFocus();

    FormCreate(this);
    retranslate();
}

void TForm1::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void TForm1::retranslate()
{
    setWindowTitle(tr("Условный оператор. Четное ли число?"));
    PageControl1->tabBar()->setTabText(0, tr("Демонстрация"));
    PageControl1->tabBar()->setTabText(1, tr("Скопировать текст программы"));
    Label4->setText(tr("Задание: определить является ли число четным."));
    Label3->setText(tr("Память:"));
    Label8->setText(tr("Экран:"));
    z_x->caption()->setAccessibleDescription(tr("Ячейка памяти переменной x"));
    mOut->setAccessibleName(tr("Экран"));
    stepBackItem->setText(tr("Шаг назад"));
    captionOtherTabItem();

    Label9->setText(tr("Пошаговое исполнение программы"));
    // Anchored right and bottom: where the text is wider than designed (Windows' font engines
    // make Tahoma 11 wider than Linux does; another language's words), it grows to the left.
    const QRect credit = rectOf(layout::Label9);
    const int needed = Label9->sizeHint().width();
    Label9->setGeometry(needed > credit.width() ? credit.adjusted(credit.width() - needed, 0, 0, 0) : credit);

    // The program's text in the copy tab and the listing, its string literals translated.
    const QStringList lines = StepMachine::programText();
    if (const QString text = lines.join(u'\n'); Memo1->toPlainText() != text)
        Memo1->setPlainText(text);
    retranslateListing(ACodeString, NPanel, lines, highlighted);
    screenLines->retranslate();
}

void TForm1::createDemonstrationTab()
{
    QWidget *page = TabSheet1;

    Panel7 = newPanel(page, u"Panel7"_s, {0, 0, layout::PageWidth, 27});
    Label4 = newLabel(Panel7, u"Label4"_s, {}, {1, 1, 896, 25});
    Label4->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    Panel8 = newPanel(page, u"Panel8"_s, {0, 27, 481, 444});
    NPanel = newPanel(Panel8, u"NPanel"_s, {1, 1, 30, 442}, Panel::Bevel::None);
    Panel1 = newPanel(Panel8, u"Panel1"_s, {31, 1, 15, 442}, Panel::Bevel::None);
    CodePanel = newPanel(Panel8, u"CodePanel"_s, {46, 1, 434, 442}, Panel::Bevel::None);
    for (Panel *p : {NPanel, Panel1, CodePanel})
        setBackground(p, clWhite);

    Panel2 = newPanel(page, u"Panel2"_s, rectOf(layout::Panel2));
    Label3 = newLabel(Panel2, u"Label3"_s, {}, {4, 2, 411, 23});
    Label2 = newLabel(Panel2, u"Label2"_s, u"X:"_s, {147, 37, 25, 29});
    Label2->setFont(pixelFont(InterfaceFace, 24, true));
    alignBaseline(Label2);

    z_x = newPanel(Panel2, u"z_x"_s, {142, 71, 134, 81});
    z_x->setBorder(1, true);
    z_x->setFont(pixelFont(InterfaceFace, 40, true));
    setColor(z_x, QPalette::WindowText, clMaroon);
    setBackground(z_x, clInfoBk);
    z_x->setShrinkCaptionToFit(true);
    z_x->setCaption(NoValueShown);

    Panel5 = newPanel(Panel2, u"Panel5"_s, rectOf(layout::Panel5), Panel::Bevel::None);
    Label8 = newLabel(Panel5, u"Label8"_s, {}, {3, 1, 411, 23});
    for (QLabel *heading : {Label3, Label8}) {
        heading->setFont(pixelFont(InterfaceFace, 19));
        setColor(heading, QPalette::WindowText, clSilver);
        alignBaseline(heading);
    }
    for (QLabel *fixed : {Label3, Label2, Label8})
        fixed->setEnabled(false);

    mOut = new QPlainTextEdit(Panel5);
    mOut->setObjectName(u"mOut"_s);
    mOut->setGeometry(rectOf(layout::mOut));
    mOut->setFont(pixelFont(ScreenFace, 27, true));
    setColor(mOut, QPalette::Base, clCream);
    setColor(mOut, QPalette::Text, clWindowText);
    mOut->setReadOnly(true);
    mOut->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    mOut->setFocusPolicy(Qt::StrongFocus);
    mOut->setTabChangesFocus(true);
    mOut->setUndoRedoEnabled(false);
    mOut->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    mOut->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mOut->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mOut->setContextMenuPolicy(Qt::NoContextMenu); // the window's menu, not an editor's
    screenLines = std::make_unique<Screen>(mOut);

    Panel6 = newPanel(page, u"Panel6"_s, rectOf(layout::Panel6));
    bbStart = createButton(u"bbStart"_s, u"Start"_s, u"start"_s, layout::bbStart);
    bbNext = createButton(u"bbNext"_s, u"Next"_s, u"next"_s, layout::bbNext);
    bbStop = createButton(u"bbStop"_s, u"Stop"_s, u"stop"_s, layout::bbStop);
    bbAuto = createButton(u"bbAuto"_s, u"Auto"_s, u"auto"_s, layout::bbAuto);
    bbPauseAuto = createButton(u"bbPauseAuto"_s, u"Pause"_s, u"pause"_s, layout::bbPauseAuto);
    connect(bbStart, &QPushButton::clicked, this, [this] { handle(&StepMachine::bbStartClick, bbStart); });
    connect(bbNext, &QPushButton::clicked, this, [this] { handle(&StepMachine::bbNextClick, bbNext); });
    connect(bbStop, &QPushButton::clicked, this, [this] { handle(&StepMachine::bbStopClick, bbStop); });
    connect(bbAuto, &QPushButton::clicked, this, [this] { handle(&StepMachine::bbAutoClick, bbAuto); });
    connect(bbPauseAuto, &QPushButton::clicked, this, [this] { handle(&StepMachine::bbPauseAutoClick, bbPauseAuto); });

    Label9 = newLabel(Panel6, u"Label9"_s, {}, rectOf(layout::Label9)); // its text and width: retranslate()
}

QPushButton *TForm1::createButton(const QString &name, const QString &caption, const QString &picture,
                                  const layout::Place &place)
{
    auto *button = new QPushButton(keyedIcon(u":/pictures/"_s + picture + u".bmp"_s), caption, Panel6);
    button->setObjectName(name);
    button->setGeometry(rectOf(place));
    button->setIconSize(QSize(24, 24));
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

void TForm1::createCopyTab()
{
    Memo1 = new QPlainTextEdit(TabSheet2);
    Memo1->setObjectName(u"Memo1"_s);
    Memo1->setGeometry(0, 0, layout::PageWidth, layout::PageHeight);
    Memo1->setReadOnly(true);
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo1->setFocusPolicy(Qt::StrongFocus);
    Memo1->setTabChangesFocus(true);
    Memo1->setUndoRedoEnabled(false);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The text, then the face, last: an editor lays out a one-line document at once when its
    // font or wrapping changes, a longer one only once it is shown. So nothing of the copy
    // tab is laid out, nor its face loaded, until someone opens it.
    Memo1->setPlainText(StepMachine::programText().join(u'\n'));
    Memo1->setFont(pixelFont(InterfaceFace, 24));
}

void TForm1::FormCreate(QObject *)
{
    // The listing is built from the engine's program text, as the copy tab holds it, one row per line.
    ACodeString = buildListing(Memo1->document(), CodePanel, NPanel, CodeRowHeight);
    setButtons(IdleButtons);
}

void TForm1::HighlightLine(int n)
{
    highlighted = n >= 1 && n <= ACodeString.size() ? n : 0;
    for (int i = 0; i < ACodeString.size(); ++i)
        setBackground(ACodeString[i], i == n - 1 ? clYellow : clWhite);
    // Going back, only the step shown changes the descriptions: a screen reader is told of no
    // line that the steps replayed before it pass over.
    if (!replayingEarlierStep())
        describeRows(ACodeString, highlighted);
    if (highlighted)
        tell(tr("Строка %1: %2").arg(n).arg(ACodeString[n - 1]->text().trimmed()));
}

Panel *TForm1::widgetOf(Control control) const
{
    Panel *const cells[] = {z_x}; // in the order of Control
    return cells[int(control)];
}

void TForm1::SetControlText(Control control, const QString &value)
{
    widgetOf(control)->setCaption(value);
    MarkCell(control, CellMark::Written);
    tell(tr("Записано x = %1").arg(value));
}

void TForm1::MarkRead(Control control)
{
    MarkCell(control, CellMark::Read);
    tell(tr("Читается x = %1").arg(x_x));
}

void TForm1::MarkIdle(Control control)
{
    widgetOf(control)->setCaption(NoValueShown);
    MarkCell(control, CellMark::Idle);
}

void TForm1::MarkCell(Control control, CellMark mark)
{
    const TColor grounds[] = {clInfoBk, clReadMark, clYellow}; // in the order of CellMark
    setBackground(widgetOf(control), grounds[int(mark)]);
}

void TForm1::setLineColor(int n, TColor color)
{
    if (n >= 1 && n <= ACodeString.size())
        setColor(ACodeString[n - 1], QPalette::WindowText, color);
}

void TForm1::conditionTested(bool holds)
{
    // The if's line in the colour of the branch taken; the then-branch green, the else-branch
    // maroon, whichever is taken.
    setLineColor(IfLine, holds ? clGreen : clMaroon);
    for (int n : ThenBranch)
        setLineColor(n, clGreen);
    for (int n : ElseBranch)
        setLineColor(n, clMaroon);
    tell(holds ? tr("Условие истинно, будет выполнена ветвь then") : tr("Условие ложно, будет выполнена ветвь else"));
}

void TForm1::conditionCleared()
{
    for (int n = 1; n <= ACodeString.size(); ++n)
        setLineColor(n, clBlack);
}

void TForm1::screenClear()
{
    screenLines->clear();
}

void TForm1::screenPrint(const char *text)
{
    tell(tr("Экран: %1").arg(screenLines->print(text)));
}

void TForm1::screenTyped(const QString &text)
{
    screenLines->type(text);
    tell(tr("Экран: %1").arg(text));
}

void TForm1::inputQuery(const char *caption, const char *prompt, const QString &value)
{
    if (closing)
        return; // the program is ending: step 1 stays unanswered
    // The step's highlight shows now, not only once the dialog has been built and shown.
    QCoreApplication::sendPostedEvents(this, QEvent::UpdateRequest);
    dialog = InputQuery(this, translated(caption), translated(prompt), value, [this](bool ok, const QString &text) {
        answered(ok ? DialogResult::Ok : DialogResult::Cancel, text);
    });
}

void TForm1::answered(DialogResult reply, const QString &text)
{
    // Closing, the dialog is closed as well, and no answer of it is taken.
    if (closing)
        return;
    inputAnswered(reply, text);
    if (!isAsking())
        settle();
}

TForm1::~TForm1()
{
    // The dialog, if one asks, goes first, while the window is whole.
    closing = true;
    delete dialog.data();
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // Closing ends the program at any moment, a dialog that is still asking with it.
    closing = true;
    Timer1->setEnabled(false);
    if (dialog)
        dialog->close();
    event->accept();
}

bool TForm1::timerEnabled() const
{
    return Timer1->isEnabled();
}

void TForm1::setTimerEnabled(bool enabled)
{
    Timer1->setEnabled(enabled);
}

std::array<QPushButton *, StepMachine::ButtonCount> TForm1::buttons() const
{
    return {bbStart, bbNext, bbStop, bbAuto, bbPauseAuto}; // in the order of Button
}

std::array<QPushButton *, StepMachine::ButtonCount> TForm1::buttonsInTabOrder() const
{
    std::array bar = buttons();
    std::ranges::sort(bar, {}, [](const QWidget *b) { return b->x(); });
    return bar;
}

void TForm1::setButtonEnabled(Button button, bool enabled)
{
    feedback->setEnabled(buttons()[int(button)], enabled);
}

bool TForm1::focusNextPrevChild(bool next)
{
    return feedback->keepsFocus() || QWidget::focusNextPrevChild(next);
}

void TForm1::handle(void (StepMachine::*handler)(QObject *), QObject *sender)
{
    (this->*handler)(sender);
    if (!isAsking())
        settle();
}

void TForm1::goBack()
{
    if (!canStepBack())
        return;
    tell(tr("Шаг назад")); // then the step now shown as the last one performed, as it was told
    handle(&StepMachine::stepBack, nullptr);
}

void TForm1::showOtherTab()
{
    const bool toCopy = PageControl1->currentIndex() == 0;
    PageControl1->setCurrentIndex(toCopy ? 1 : 0);
    // The keyboard goes on in the tab shown: in the copy tab's text (Ctrl+A, Ctrl+C copy it),
    // or on the screen, where the demonstration starts.
    (toCopy ? Memo1 : mOut)->setFocus(Qt::ShortcutFocusReason);
}

void TForm1::captionOtherTabItem()
{
    otherTabItem->setText(PageControl1->currentIndex() == 0 ? tr("Текст программы для копирования")
                                                            : tr("Вернуться к демонстрации"));
}

void TForm1::settle()
{
    if (closing)
        return;
    contextMenu->refresh();
    emit settled();
    // The keyboard goes on where the run does: Next by hand, Pause in an automatic run, and
    // Start once it has ended.
    feedback->settle(focusWidget(), {bbNext, bbPauseAuto, bbStart});
}
