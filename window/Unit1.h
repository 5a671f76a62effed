#pragma once
// The one window: the listing, the memory cell of x, the screen and the button bar, with the
// demonstration engine behind it. Unit1.cpp is the form: its controls as they are built, the
// handlers their events call, and what each of the engine's events looks like (the highlight,
// the cell's marks, the branches' colours). Files of their own hold the places of the controls
// (layout.h), the button bar's rows (bar.h), the keys and menu items (actions.h), the
// sentences a screen reader is told (spoken.h), the input dialog's lifetime
// (input_dialog.h), the texts in the language chosen (retranslate.cpp), the centring on the
// screen (centring.h), the look (look.h), the listing's rows (listing.h), the screen's lines
// (screen.h), the joining of a step's sentences into one announcement and the focus after it
// (step_feedback.h) and the context menu (context_menu.h).
// Every control is a child of the window. The controls below have the objectName they are
// declared by, but for the first tab, named "Демонстрация" as its caption; the listing's rows
// and their numbers have no name and are reached through ACodeString and NPanel.

#include "engine/step_machine.h"
#include "layout.h"
#include "platform/tcolor.h"
#include "screen.h"
#include "step_feedback.h"

#include <QList>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class Announcer;
struct BarButton;
class ContextMenu;
class InputDialog;
class PageControl;
class QuestionDialog;
class Panel;
class QAction;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSize;
class Timer;

class TForm1 : public QWidget, public StepMachine
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // The controls, named as the code and the tests know them.
    PageControl *PageControl1;
    QWidget *TabSheet1; // "Демонстрация"
    Panel *Panel7;
    QLabel *Label4;
    Panel *Panel8;
    Panel *NPanel;
    Panel *Panel1;
    Panel *CodePanel;
    Panel *Panel2;
    QLabel *Label3;
    QLabel *Label2;
    Panel *z_x;
    Panel *Panel5;
    QLabel *Label8;
    QPlainTextEdit *mOut;
    Panel *Panel6;
    QPushButton *bbStart;
    QPushButton *bbNext;
    QPushButton *bbStop;
    QPushButton *bbAuto;
    QPushButton *bbPauseAuto;
    QLabel *Label9 = nullptr;
    QWidget *TabSheet2;
    QPlainTextEdit *Memo1;
    Timer *Timer1;
    Announcer *announcer; // what each step did, for a screen reader
    ContextMenu *contextMenu; // what goes beyond the designed window: a step back, the other tab, the language
    QList<QAction *> windowActions; // the window's keys and menu items, one for each row of actions.h
    QAction *stepBackItem;
    QAction *otherTabItem; // the copy tab, or back to the demonstration
    QAction *questionsItem; // «Задавать вопросы», checked while questions are asked
    QAction *explainItem;   // «Объяснять шаги»
    // Below the tabs while a mode is on: what each step did, the verdicts, the tally (made
    // the first time a mode is turned on).
    QLabel *Explanation = nullptr;
    QAction *fullScreenItem; // checked while full screen

    // What the window's actions do (actions.h). Each is the window's own member: a pointer to a
    // member of the engine, called through the window, would reach it through an adjusted this.
    void goBack();
    bool canGoBack() const { return canStepBack(); }
    void showOtherTab();
    void nextPage(); // the tabs, round
    void previousPage();
    void openMenu(); // the context menu of the control that has the focus, asked for by key
    void toggleQuestions(); // the menu's check items: for this start and the next ones
    void toggleExplain();

    // The modes beyond the designed window (modes.h), each off at first: questions asked at
    // the if and before end., each step explained. Either one on, the explanation's strip
    // stands below the tabs and the window is taller by it. Turned on here, for this start
    // only (the command line does, or a page's address); the menu remembers its choice too.
    void setQuestionsMode(bool on);
    void setExplainMode(bool on);
    bool questionsMode() const { return questions(); }
    bool explainMode() const { return explaining; }
    // The whole window larger, for a projector (zoom.cpp): full screen, letterboxed, and back;
    // the window itself zoomed by a step of ZoomSteps, the step remembered for the next start.
    void toggleFullScreen();
    void leaveFullScreen();
    bool isFullScreenShown() const { return fullScreen.has_value(); }
    void zoomIn();
    void zoomOut();
    void zoomReset();
    bool canZoom() const { return !fullScreen; }
    double zoom() const { return ZoomSteps[zoomStep]; }
    static constexpr std::array<double, 5> ZoomSteps = {1, 1.25, 1.5, 1.75, 2};
    // The window's size as designed, in logical pixels, with the strip while a mode is on:
    // fixed at it, and what full screen fills the screen with.
    QSize designedSize() const;

    // The five buttons in the order of the engine's Button, wherever they stand (bar.h).
    std::array<QPushButton *, ButtonCount> buttons() const;

    // Listing labels; element i shows line i+1.
    QList<QLabel *> ACodeString;

    // The listing's rows, as high as layout.h says.
    static constexpr int CodeRowHeight = layout::CodeRowHeight;

    // The bar's buttons as Tab meets them, left to right.
    std::array<QPushButton *, ButtonCount> buttonsInTabOrder() const;

signals:
    // A handler of the buttons or the timer has done its work (or the dialog is answered): the
    // buttons stand as the run goes on; what it did is announced next.
    void settled();
    // A mode has been turned on or off.
    void modesChanged();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void paintEvent(QPaintEvent *event) override;   // full screen's black ground around the window
    void resizeEvent(QResizeEvent *event) override; // full screen's window centred in it

    // What the engine tells, shown.
    void HighlightLine(int n) override;
    void SetControlText(Control control, const QString &value) override;
    void MarkRead(Control control) override;
    void MarkIdle(Control control) override;
    void conditionTested(bool holds) override;
    void conditionCleared() override;
    void screenClear() override;
    void screenPrint(const char *text) override;
    void screenTyped(const QString &text) override;
    void inputQuery(const char *caption, const char *prompt, const QString &value) override;
    void questionAsked(Question q, std::int32_t x) override;
    void answerJudged(Question q, int choice, bool right) override;
    void tallied(int right, int of) override;
    bool timerEnabled() const override;
    void setTimerEnabled(bool enabled) override;
    void setButtonEnabled(Button button, bool enabled) override;

    // The memory cell's ground: as before a run, while its variable is read, once written.
    enum class CellMark { Idle, Read, Written };
    void MarkCell(Control control, CellMark mark);

private:
    void FormCreate(QObject *Sender);

    void createDemonstrationTab();
    // Every text of the window in the language chosen, the screen's printed lines included
    // (retranslate.cpp).
    void retranslate();
    void createCopyTab();
    QPushButton *createButton(const BarButton &row);
    Panel *widgetOf(Control control) const; // the memory cell of the variable
    void setLineColor(int n, TColor color);  // the text of line n (from 1)

    // Runs a handler of the buttons or the timer. After it the focus, if its button was
    // disabled, goes to the button the run goes on with, and what the handler did is said to a
    // screen reader in one announcement (settle); where it has left step 1 asking, only once
    // the dialog is answered, so that step 1 is told in one announcement as every step is.
    void handle(void (StepMachine::*handler)(QObject *), QObject *sender);
    void answered(DialogResult reply, const QString &text); // step 1's dialog
    void answered(int choice);                              // a question's, 0 closed unanswered
    // The strip and the window's size as the modes are; a text shown in the strip.
    void layOutModes();
    void explain(const QString &text);
    void settle();
    // Going back, the steps replayed before the one shown are not told again.
    void tell(StepFeedback::Sentence text, StepFeedback::Kind kind = StepFeedback::Kind::Step)
    {
        if (!replayingEarlierStep())
            feedback->tell(std::move(text), kind);
    }
    void tell(StepFeedback::Sentence shown, StepFeedback::Sentence heard)
    {
        if (!replayingEarlierStep())
            feedback->tell(std::move(shown), std::move(heard));
    }

    // The zoom (zoom.cpp): the factor the program was started at, the step of ZoomSteps, the
    // controls' offset in the window (full screen centres them) and, while full screen, where
    // the window was.
    void restoreZoom();
    void applyZoom(int step);
    void placeContent();
    double startFactor = 1;
    int zoomStep = 0;
    QPoint contentOffset;
    std::optional<QPoint> fullScreen; // while full screen, where the window's client area was

    std::unique_ptr<Screen> screenLines; // what mOut shows
    int highlighted = 0; // the line highlighted, 0 for none

    std::unique_ptr<StepFeedback> feedback;
    std::unique_ptr<InputDialog> inputDialog; // step 1's, and whether the window is closing
    std::unique_ptr<QuestionDialog> questionDialog;
    bool explaining = false;
};
