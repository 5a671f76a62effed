#include "Unit1.h"

#include "actions.h"
#include "announcer.h"
#include "bar.h"
#include "centring.h"
#include "context_menu.h"
#include "font_stand_in.h"
#include "input_dialog.h"
#include "layout.h"
#include "listing.h"
#include "look.h"
#include "menu_requests.h"
#include "modes.h"
#include "page_control.h"
#include "panel.h"
#include "question_dialog.h"
#include "platform/faces.h"
#include "platform/picture.h"
#include "platform/tcolor.h"
#include "platform/timer.h"
#include "spoken.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>

#include <algorithm>
#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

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
    setFixedSize(designedSize());

    PageControl1 = new PageControl(this);
    PageControl1->setObjectName(u"PageControl1"_s);
    PageControl1->setGeometry(rectOf(layout::PageControl1));
    // Named after the first tab's caption as the window was designed, whatever the language.
    TabSheet1 = PageControl1->addPage({}, u"Демонстрация"_s);
    TabSheet2 = PageControl1->addPage({}, u"TabSheet2"_s);
    {
        const FontStandIn face(font()); // the window's face for the application's, meanwhile
        createDemonstrationTab();
        createCopyTab();
    }
    PageControl1->setCurrentIndex(0);

    Timer1 = new Timer(this);
    Timer1->setObjectName(u"Timer1"_s);
    connect(Timer1, &Timer::timeout, this, [this] { handle(&StepMachine::Timer1Timer, Timer1); });
    announcer = new Announcer(this);
    feedback = std::make_unique<StepFeedback>(announcer);
    inputDialog =
        std::make_unique<InputDialog>(this, [this](DialogResult reply, const QString &text) { answered(reply, text); });
    questionDialog = std::make_unique<QuestionDialog>(this, [this](int choice) { answered(choice); });
    feedback->showIn([this](const QString &text) { explain(text); }, [this] { return explaining; });
    // Beyond the designed window: the keys and the menu (actions.h), their captions in
    // retranslate() and as the tab shown changes.
    contextMenu = new ContextMenu(this);
    windowActions = makeActions(*this);
    connect(PageControl1->tabBar(), &QTabBar::currentChanged, this,
            [this](int page) { captionActions(windowActions, page); });
    contextMenu->addLanguages();
    contextMenu->addOwnMenu(Memo1); // Copy and Select All first on the copy tab

    // Tab goes from the screen through the buttons as they stand on the bar, left to right.
    QWidget *previous = mOut;
    for (QWidget *button : buttonsInTabOrder())
        setTabOrder(std::exchange(previous, button), button);

    create(); // the native window: the platform knows its frame now
    centreOnScreen(this);
    // The keyboard starts on the screen. Given once the native window exists: making it may
    // hand the focus to the first control of the chain (on WebAssembly it does).
    mOut->setFocus();

    FormCreate(this);
    retranslate();
    restoreZoom(); // the step the teacher chose last (zoom.cpp)
}

void TForm1::createDemonstrationTab()
{
    QWidget *page = TabSheet1;

    Panel7 = newPanel(page, u"Panel7"_s, rectOf(layout::Panel7));
    Label4 = newLabel(Panel7, u"Label4"_s, {}, rectOf(layout::Label4));
    Label4->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    Panel8 = newPanel(page, u"Panel8"_s, rectOf(layout::Panel8));
    NPanel = newPanel(Panel8, u"NPanel"_s, rectOf(layout::NPanel), Panel::Bevel::None);
    Panel1 = newPanel(Panel8, u"Panel1"_s, rectOf(layout::Panel1), Panel::Bevel::None);
    CodePanel = newPanel(Panel8, u"CodePanel"_s, rectOf(layout::CodePanel), Panel::Bevel::None);
    for (Panel *p : {NPanel, Panel1, CodePanel})
        setBackground(p, clWhite);

    Panel2 = newPanel(page, u"Panel2"_s, rectOf(layout::Panel2));
    Label3 = newLabel(Panel2, u"Label3"_s, {}, rectOf(layout::Label3));
    Label2 = newLabel(Panel2, u"Label2"_s, u"X:"_s, rectOf(layout::Label2));
    Label2->setFont(pixelFont(InterfaceFace, 24, true));
    alignBaseline(Label2);

    z_x = newPanel(Panel2, u"z_x"_s, rectOf(layout::z_x));
    z_x->setBorder(1, true);
    z_x->setFont(pixelFont(InterfaceFace, 40, true));
    setColor(z_x, QPalette::WindowText, clMaroon);
    setBackground(z_x, clInfoBk);
    z_x->setShrinkCaptionToFit(true);
    z_x->setCaption(NoValueShown);

    Panel5 = newPanel(Panel2, u"Panel5"_s, rectOf(layout::Panel5), Panel::Bevel::None);
    Label8 = newLabel(Panel5, u"Label8"_s, {}, rectOf(layout::Label8));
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
    for (const BarButton &row : Bar) {
        QPushButton *button = this->*row.field = createButton(row);
        connect(button, &QPushButton::clicked, this,
                [this, handler = row.handler, button] { handle(handler, button); });
    }

    Label9 = newLabel(Panel6, u"Label9"_s, {}, rectOf(layout::Label9)); // its text and width: retranslate()
}

QPushButton *TForm1::createButton(const BarButton &row)
{
    const QString picture = u":/pictures/"_s + QLatin1StringView(row.picture) + u".bmp"_s;
    auto *button = new QPushButton(keyedIcon(picture), QLatin1StringView(row.caption), Panel6);
    button->setObjectName(QLatin1StringView(row.name));
    button->setGeometry(rectOf(row.place));
    button->setIconSize(QSize(layout::ButtonPicture, layout::ButtonPicture));
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

void TForm1::createCopyTab()
{
    Memo1 = new QPlainTextEdit(TabSheet2);
    Memo1->setObjectName(u"Memo1"_s);
    Memo1->setGeometry(rectOf(layout::Memo1));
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
        tell([this, n] { return spoken::linePerformed(n, ACodeString[n - 1]->text().trimmed()); });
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
    tell([value] { return spoken::written(value); });
}

void TForm1::MarkRead(Control control)
{
    MarkCell(control, CellMark::Read);
    tell([x = xValue()] { return spoken::read(x); });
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
    if (explaining) // the condition worked out, then the branch
        tell([x = xValue()] { return spoken::workedOut(x); }, [x = xValue()] { return spoken::workedOutHeard(x); });
    tell([holds] { return spoken::conditionTested(holds); });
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
    screenLines->print(text);
    tell([text] { return spoken::onScreen(StepMachine::translated(text)); }); // as the screen shows it
}

void TForm1::screenTyped(const QString &text)
{
    screenLines->type(text);
    tell([text] { return spoken::onScreen(text); });
}

void TForm1::inputQuery(const char *caption, const char *prompt, const QString &value)
{
    inputDialog->ask(translated(caption), translated(prompt), value);
}

void TForm1::answered(DialogResult reply, const QString &text)
{
    inputAnswered(reply, text);
    if (!isAsking())
        settle();
}

void TForm1::questionAsked(Question q, std::int32_t x)
{
    questionDialog->ask(q, x);
}

void TForm1::answered(int choice)
{
    if (choice)
        questionAnswered(choice);
    else
        questionClosed();
    settle();
}

void TForm1::answerJudged(Question q, int choice, bool right)
{
    tell([q, choice, right, x = xValue()] { return spoken::judged(q, choice, right, x); }, StepFeedback::Kind::Verdict);
}

void TForm1::tallied(int right, int of)
{
    tell([right, of] { return spoken::tally(right, of); }, StepFeedback::Kind::Verdict);
}

void TForm1::setQuestionsMode(bool on)
{
    if (on == questions())
        return;
    setQuestions(on);
    layOutModes();
}

void TForm1::setExplainMode(bool on)
{
    if (on == explaining)
        return;
    explaining = on;
    layOutModes();
}

void TForm1::toggleQuestions()
{
    setQuestionsMode(!questions());
    modes::remember(modes::QuestionsKey, questions());
}

void TForm1::toggleExplain()
{
    setExplainMode(!explaining);
    modes::remember(modes::ExplainKey, explaining);
}

void TForm1::layOutModes()
{
    questionsItem->setChecked(questions());
    explainItem->setChecked(explaining);
    const bool strip = questions() || explaining;
    if (strip && !Explanation) {
        Explanation = new QLabel(this);
        Explanation->setObjectName(u"Explanation"_s);
        Explanation->setGeometry(rectOf(layout::Strip).translated(contentOffset)); // centred in full screen
        Explanation->setFont(pixelFont(InterfaceFace, layout::StripFontPixels));
        Explanation->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        Explanation->setMargin(layout::StripMargin);
        Explanation->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        Explanation->setWordWrap(true);
        setBackground(Explanation, clWhite);
        setColor(Explanation, QPalette::WindowText, clWindowText);
        Explanation->setAccessibleName(tr("Пояснение"));
    }
    if (Explanation)
        Explanation->setVisible(strip);
    if (fullScreen) { // the screen filled anew with the window as it now is
        leaveFullScreen();
        toggleFullScreen();
    } else {
        setFixedSize(designedSize());
    }
    if (!isVisible())
        centreOnScreen(this);
    emit modesChanged();
}

void TForm1::explain(const QString &text)
{
    if (!Explanation || !Explanation->isVisibleTo(this))
        return;
    Explanation->setText(text);
    Explanation->setAccessibleDescription(text);
}

TForm1::~TForm1()
{
    // The dialogs, if one asks, go first, while the window is whole.
    questionDialog.reset();
    inputDialog.reset();
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // Closing ends the program at any moment, a dialog that is still asking with it.
    Timer1->setEnabled(false);
    inputDialog->close();
    questionDialog->close();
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
    std::array<QPushButton *, ButtonCount> inOrder{};
    for (const BarButton &row : Bar)
        inOrder[int(row.button)] = this->*row.field;
    return inOrder;
}

std::array<QPushButton *, StepMachine::ButtonCount> TForm1::buttonsInTabOrder() const
{
    std::array<QPushButton *, ButtonCount> bar{}; // Bar's rows run left to right
    std::ranges::transform(Bar, bar.begin(), [this](const BarButton &row) { return this->*row.field; });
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
    if (!isAsking() && !isQuestionOpen())
        settle();
}

void TForm1::goBack()
{
    if (!canStepBack())
        return;
    tell(&spoken::steppedBack); // then the step now shown as the last one performed, as it was told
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

void TForm1::nextPage()
{
    PageControl1->turn(1);
}

void TForm1::previousPage()
{
    PageControl1->turn(-1);
}

void TForm1::openMenu()
{
    requestMenuByKeyboard(this);
}

void TForm1::settle()
{
    if (inputDialog->isClosing())
        return; // the window is closing
    contextMenu->refresh();
    emit settled();
    // The keyboard goes on where the run does: Next by hand, Pause in an automatic run, and
    // Start once it has ended.
    feedback->settle(focusWidget(), {bbNext, bbPauseAuto, bbStart});
}
