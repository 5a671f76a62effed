// The real window on the offscreen platform: layout to the pixel, the start state, runs through
// real clicks and the real modal dialog, colours as painted, focus, the copy tab, fonts and
// what a screen reader reads and is told at each step of a keyboard run.

#include "platform/language.h"
#include "support/dialog_driver.h"
#include "support/heard.h"
#include "support/program_texts.h"
#include "support/snapshot.h"
#include "support/widget_test_main.h"
#include "support/window_driver.h"
#include "support/window_probe.h"
#include "platform/timer.h"
#include "window/Unit1.h"
#include "window/announcer.h"
#include "window/page_control.h"
#include "window/panel.h"

#include <QAccessible>
#include <QClipboard>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QSet>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

using namespace painted;

// The window with its protected operations reachable, for the few checks that need them.
class Form : public TForm1
{
public:
    using TForm1::HighlightLine;
    using TForm1::MarkIdle;
    using TForm1::MarkRead;
    using TForm1::SetControlText;
};

// One action of a keyboard run and what follows it: where the focus is, and what a screen
// reader is told (empty: nothing).
struct Step
{
    QString action; // "space" or "back" (Backspace) on the focused control, "tick" of the timer,
                    // "click NAME", "focus NAME"
    QString focus;
    QString heard;
};
using Steps = QList<Step>;

} // namespace

Q_DECLARE_METATYPE(Steps)

class WindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(Heard::listen()); }
    void cleanupTestCase() { Heard::stopListening(); }
    void init();
    void cleanup();

    void geometry_data();
    void geometry();
    void windowIsFixedAndTitled();
    void classesKnownToQt();
    void creditIsWhole();
    void look();
    void startState();
    void listingColumns();
    void fonts();
    void runByHand_data();
    void runByHand();
    void automaticRun();
    void dialog();
    void stopRightAfterStart();
    void highlightAndMarkEdges();
    void longNumbersFitTheCell_data();
    void longNumbersFitTheCell();
    void screenShowsItsLastLine();
    void tabOrder();
    void copyTab();
    void screenReader();
    void keyboardRunHeard_data();
    void keyboardRunHeard();
    void clickDuringStep1SaysNothing();
    void switchMidRun_data();
    void switchMidRun();
    void languageMenu_data();
    void languageMenu();
    void stepBack_data();
    void stepBack();
    void stepBackShowsEveryStepAsItWas();
    void contextMenu();
    void otherTab_data();
    void otherTab();
    void copyTabMenu_data();
    void copyTabMenu();
    void screenSelectableByKeyboard();

private:
    std::unique_ptr<Form> form;
};

void WindowTest::init()
{
    form = std::make_unique<Form>();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void WindowTest::cleanup()
{
    form.reset();
}

void WindowTest::geometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");

    const struct { const char *name; QRect rect; } rows[] = {
        {"PageControl1", {0, 0, 906, 541}},
        {"Демонстрация", {4, 24, 898, 513}},
        {"TabSheet2", {4, 24, 898, 513}},
        {"Panel7", {0, 0, 898, 27}},
        {"Label4", {1, 1, 896, 25}},
        {"Panel8", {0, 27, 481, 444}},
        {"NPanel", {1, 1, 30, 442}},
        {"Panel1", {31, 1, 15, 442}},
        {"CodePanel", {46, 1, 434, 442}},
        {"Panel2", {481, 27, 417, 444}},
        {"Label3", {4, 2, 411, 23}},
        {"Label2", {147, 37, 25, 29}},
        {"z_x", {142, 71, 134, 81}},
        {"Panel5", {1, 177, 415, 266}},
        {"Label8", {3, 1, 411, 23}},
        {"mOut", {0, 25, 415, 241}},
        {"Panel6", {0, 471, 898, 42}},
        {"bbStart", {0, 1, 81, 40}},
        {"bbNext", {81, 1, 75, 40}},
        {"bbStop", {156, 1, 75, 40}},
        {"bbAuto", {249, 1, 81, 40}},
        {"bbPauseAuto", {330, 1, 81, 40}},
        {"Memo1", {0, 0, 898, 513}},
    };
    for (const auto &r : rows)
        QTest::newRow(r.name) << QString::fromUtf8(r.name) << r.rect;
}

void WindowTest::geometry()
{
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    auto *w = form->findChild<QWidget *>(name);
    QVERIFY2(w, qPrintable(name));
    if (name == u"TabSheet2" || name == u"Демонстрация")
        QCOMPARE(w->parentWidget()->geometry(), rect); // the page's frame inside the tabs
    else
        QCOMPARE(w->geometry(), rect);
}

void WindowTest::windowIsFixedAndTitled()
{
    QCOMPARE(form->windowTitle(), Title);
    QCOMPARE(form->size(), QSize(906, 541));
    QCOMPARE(form->minimumSize(), QSize(906, 541));
    QCOMPARE(form->maximumSize(), QSize(906, 541));
    const Qt::WindowFlags flags = form->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QCOMPARE(form->PageControl1->currentIndex(), 0);
    QCOMPARE(form->PageControl1->tabBar()->tabText(0), Tabs[0]);
    QCOMPARE(form->PageControl1->tabBar()->tabText(1), Tabs[1]);
    // The frame, title bar included, centred on the screen's free area (where the platform
    // draws no frame, the client area is the frame).
    const QRect frame = form->frameGeometry();
    const QPoint off = frame.center() - form->screen()->availableGeometry().center();
    QVERIFY2(qAbs(off.x()) <= 1 && qAbs(off.y()) <= 1,
             qPrintable(u"frame %1,%2 %3x%4 is off by %5,%6"_s.arg(frame.x()).arg(frame.y())
                            .arg(frame.width()).arg(frame.height()).arg(off.x()).arg(off.y())));
}

void WindowTest::creditIsWhole()
{
    // Designed 180 px wide at 715,25, anchored right and bottom: where the face needs more
    // room for the caption, the label grows to the left only, as far as the caption needs;
    // where it fits, it stays.
    QLabel *credit = form->Label9;
    QCOMPARE(credit->text(), Credit);
    const auto check = [&](const char *face) {
        const QRect r = credit->geometry();
        const int needed = QFontMetrics(credit->font()).horizontalAdvance(credit->text());
        qInfo("%s: the credit needs %d px, is %d px wide", face, needed, r.width());
        QCOMPARE(r.right(), 715 + 180 - 1);
        QCOMPARE(r.y(), 25);
        QCOMPARE(r.height(), 13);
        QVERIFY(needed <= credit->contentsRect().width()); // whole
        if (needed <= 180)
            QCOMPARE(r.width(), 180);
        else
            QVERIFY2(r.width() <= needed + 4, "wider than its caption needs");
        QVERIFY(credit->x() > form->bbPauseAuto->geometry().right()); // clear of the buttons
    };
    check("the window's face");
    if (QTest::currentTestFailed())
        return;
    // A face half as large again needs more room than designed, in every language.
    QFont larger = credit->font();
    larger.setPixelSize(larger.pixelSize() * 3 / 2);
    credit->setFont(larger);
    QEvent change(QEvent::LanguageChange); // the window lays its texts out anew
    QCoreApplication::sendEvent(form.get(), &change);
    QVERIFY(QFontMetrics(larger).horizontalAdvance(credit->text()) > 180);
    check("a larger face");
}

void WindowTest::look()
{
    // The platform's own controls (a missing style plugin would fall back unseen), and the
    // light palette on every desktop.
#ifdef Q_OS_WIN
    const QString style = u"windowsvista"_s;
#else
    const QString style = u"fusion"_s;
#endif
    QStyle *look = QApplication::style();
    if (auto *proxy = qobject_cast<QProxyStyle *>(look))
        look = proxy->baseStyle(); // Fusion with plain dialog buttons
    QCOMPARE(look->name().toLower(), style);
    QCOMPARE(form->palette().color(QPalette::Base), White);
    QVERIFY(form->palette().color(QPalette::WindowText).lightness() < 64);
}

// qobject_cast and findChild see the window's own classes for what they are.
void WindowTest::classesKnownToQt()
{
    QWidget *window = form.get();
    QCOMPARE(qobject_cast<TForm1 *>(window), form.get());
    QCOMPARE(form->findChildren<PageControl *>(), QList<PageControl *>{form->PageControl1});
    QCOMPARE(form->findChildren<Panel *>().size(), 9);
    QCOMPARE(form->findChild<Panel *>(u"z_x"_s), form->z_x);
    QVERIFY(!qobject_cast<Panel *>(form->Label4));
    QVERIFY(!qobject_cast<PageControl *>(form->TabSheet1));
}

void WindowTest::startState()
{
    QCOMPARE(highlightedLine(*form), 0);
    QCOMPARE(form->z_x->caption()->text(), u"?!"_s);
    QCOMPARE(cellColor(*form), QColor(0xFF, 0xFF, 0xDC)); // tooltip base of the light palette
    QVERIFY(screenLines(*form).isEmpty());
    QCOMPARE(buttonRow(*form), u"10010"_s);
    QVERIFY(!form->Timer1->isEnabled());
    QCOMPARE(form->Timer1->interval(), 1000);
    QCOMPARE(form->nextStep(), 0);
    QVERIFY(!form->isAuto());
    QCOMPARE(form->Label4->text(), Task);
    for (QLabel *l : {form->Label3, form->Label2, form->Label8})
        QVERIFY(!l->isEnabled());
    QCOMPARE(form->Label3->text(), Memory);
    QCOMPARE(form->Label8->text(), ScreenHeading);
    QCOMPARE(form->Label2->text(), u"X:"_s);
    QCOMPARE(background(form->mOut->viewport()), QColor(0xFF, 0xFB, 0xF0));
    // The button pictures are there, keyed transparent at the bottom-left.
    for (QPushButton *b : {form->bbStart, form->bbNext, form->bbStop, form->bbAuto, form->bbPauseAuto}) {
        QCOMPARE(b->iconSize(), QSize(24, 24));
        const QImage picture = b->icon().pixmap(QSize(24, 24)).toImage();
        QVERIFY2(!picture.isNull(), qPrintable(b->objectName()));
        QCOMPARE(picture.pixelColor(0, 23).alpha(), 0);
        QCOMPARE(picture.pixelColor(12, 12).alpha(), 255);
    }
}

void WindowTest::listingColumns()
{
    QCOMPARE(form->ACodeString.size(), 10);
    const QList<QLabel *> numbers = form->NPanel->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
    QCOMPARE(numbers.size(), 10);
    for (int i = 0; i < 10; ++i) {
        QLabel *line = form->ACodeString[i];
        QCOMPARE(line->text(), StepMachine::programText()[i]); // leading blanks kept
        QCOMPARE(line->parentWidget(), form->CodePanel);
        QCOMPARE(line->width(), form->CodePanel->width());
        QCOMPARE(line->y(), i * TForm1::CodeRowHeight);
        QVERIFY(line->font().bold());
        QCOMPARE(line->font().pixelSize(), 24);

        QLabel *number = numbers[i];
        QCOMPARE(number->text(), QString::number(i + 1));
        QCOMPARE(number->y(), line->y()); // level with its line
        QCOMPARE(number->height(), line->height());
        QVERIFY(number->alignment() & Qt::AlignRight);
        QCOMPARE(number->font(), line->font());
        const QImage painted = number->grab().toImage();
        QVERIFY(pixelsOf(painted, QColor(0xE9, 0xE9, 0xE9)) > 5);
        QCOMPARE(painted.pixelColor(0, 0), White);
    }
    // Indentation shows: line 4 starts further right than line 3.
    const auto firstInk = [](QLabel *l) {
        const QImage img = l->grab().toImage();
        for (int x = 0; x < img.width(); ++x)
            for (int y = 0; y < img.height(); ++y)
                if (img.pixelColor(x, y) != White)
                    return x;
        return -1;
    };
    QVERIFY(firstInk(form->ACodeString[3]) > firstInk(form->ACodeString[2]) + 10);
}

void WindowTest::fonts()
{
    // Catches a missing font package: the faces must be the designed ones (on Linux their
    // metric twins), not a fallback.
#ifdef Q_OS_WIN
    const QString mono = u"Courier New"_s;
#else
    const QString mono = u"Liberation Mono"_s;
#endif
    QCOMPARE(QFontInfo(form->ACodeString[0]->font()).family(), u"Tahoma"_s);
    QVERIFY(QFontInfo(form->ACodeString[0]->font()).bold());
    QCOMPARE(QFontInfo(form->Label4->font()).family(), u"Tahoma"_s);
    QCOMPARE(QFontInfo(form->mOut->font()).family(), mono);
    QCOMPARE(form->mOut->font().pixelSize(), 27);
    QVERIFY(form->mOut->font().bold());
    // Bold is drawn bold, not only spaced so: the ink of "X:" against its regular weight.
    const auto ink = [](QFont font, bool bold) {
        font.setBold(bold);
        QImage image(60, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(4, 30, u"X:"_s);
        painter.end();
        qint64 sum = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                sum += 255 - qGray(image.pixel(x, y));
        return sum;
    };
    QVERIFY2(ink(form->Label2->font(), true) > ink(form->Label2->font(), false) * 5 / 4,
             "bold Tahoma is painted no heavier than regular");
    QVERIFY(QFontMetrics(form->Label2->font()).horizontalAdvance(u"X:"_s) <= form->Label2->width());
    // Russian text has glyphs in both faces.
    QVERIFY(QFontMetrics(form->mOut->font()).inFontUcs4(U'Ч'));
    QVERIFY(QFontMetrics(form->ACodeString[0]->font()).inFontUcs4(U'Ч'));
}

void WindowTest::runByHand_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<bool>("even");
    QTest::newRow("even 4") << u"4"_s << u"4"_s << true;
    QTest::newRow("odd -3") << u"-3"_s << u"-3"_s << false;
    QTest::newRow("hex $1F echoed, shows 31") << u"$1F"_s << u"31"_s << false;
}

void WindowTest::runByHand()
{
    QFETCH(QString, typed);
    QFETCH(QString, cell);
    QFETCH(bool, even);
    TForm1 &f = *form;

    QTest::mouseClick(f.bbStart, Qt::LeftButton);
    QCOMPARE(screenLines(f), QStringList{Prompt});
    QCOMPARE(highlightedLine(f), StepMachine::WriteLine);
    QCOMPARE(buttonRow(f), u"01101"_s);

    {
        DialogDriver driver({typed});
        QTest::mouseClick(f.bbNext, Qt::LeftButton);
        QVERIFY(driver.answered(f));
        QVERIFY(driver.done());
        QCOMPARE(driver.unexpected, 0);
    }
    QCOMPARE(highlightedLine(f), StepMachine::ReadLine);
    QCOMPARE(f.z_x->caption()->text(), cell);
    QCOMPARE(cellColor(f), Yellow);
    QCOMPARE(screenLines(f), QStringList{Prompt + typed});
    for (int n : {StepMachine::IfLine, StepMachine::ThenLine, StepMachine::ElseLine, StepMachine::ElseWriteLine})
        QCOMPARE(textColor(row(f, n)), Black);

    QTest::mouseClick(f.bbNext, Qt::LeftButton);
    QCOMPARE(highlightedLine(f), StepMachine::IfLine);
    QCOMPARE(cellColor(f), Orange);
    QCOMPARE(textColor(row(f, StepMachine::IfLine)), even ? Green : Maroon);
    QCOMPARE(textColor(row(f, StepMachine::ThenLine)), Green);
    QCOMPARE(textColor(row(f, StepMachine::ElseLine)), Maroon);
    QCOMPARE(textColor(row(f, StepMachine::ElseWriteLine)), Maroon);
    QCOMPARE(textColor(row(f, StepMachine::ReadLine)), Black);

    QTest::mouseClick(f.bbNext, Qt::LeftButton);
    QCOMPARE(highlightedLine(f), even ? StepMachine::ThenLine : StepMachine::ElseWriteLine);
    const QString verdict = even ? Even : Odd;
    QCOMPARE(screenLines(f), (QStringList{Prompt + typed, verdict}));
    QCOMPARE(textColor(row(f, StepMachine::IfLine)), even ? Green : Maroon);
    QCOMPARE(cellColor(f), Orange);

    QTest::mouseClick(f.bbNext, Qt::LeftButton);
    QCOMPARE(highlightedLine(f), 0);
    QCOMPARE(screenLines(f), (QStringList{Prompt + typed, verdict, Done}));
    for (int n : {StepMachine::IfLine, StepMachine::ThenLine, StepMachine::ElseLine, StepMachine::ElseWriteLine})
        QCOMPARE(textColor(row(f, n)), Black);
    QCOMPARE(f.z_x->caption()->text(), u"?!"_s);
    QCOMPARE(cellColor(f), QColor(0xFF, 0xFF, 0xDC));
    QCOMPARE(buttonRow(f), u"10010"_s);

    // Disabled buttons do nothing.
    QTest::mouseClick(f.bbNext, Qt::LeftButton);
    QTest::mouseClick(f.bbStop, Qt::LeftButton);
    QCOMPARE(screenLines(f).size(), 3);
}

void WindowTest::automaticRun()
{
    TForm1 &f = *form;
    QTest::mouseClick(f.bbAuto, Qt::LeftButton);
    QCOMPARE(buttonRow(f), u"00101"_s);
    QCOMPARE(highlightedLine(f), StepMachine::WriteLine);
    QVERIFY(f.Timer1->isEnabled());

    // Each tick is the timer's: it switches itself off, the step switches it on again.
    {
        DialogDriver driver({u"12"_s});
        bool timerDuringDialog = true;
        driver.onOpen = [&](QInputDialog *) { timerDuringDialog = f.Timer1->isEnabled(); };
        f.Timer1Timer();
        QVERIFY(driver.answered(f));
        QVERIFY(driver.done());
        QVERIFY(!timerDuringDialog);
    }
    QCOMPARE(highlightedLine(f), StepMachine::ReadLine);
    QCOMPARE(cellColor(f), Yellow);
    QVERIFY(f.Timer1->isEnabled());

    f.Timer1Timer();
    QCOMPARE(highlightedLine(f), StepMachine::IfLine);
    QCOMPARE(textColor(row(f, StepMachine::IfLine)), Green);
    QVERIFY(f.Timer1->isEnabled());

    // Pause and resume: by hand in between, Next enabled.
    QTest::mouseClick(f.bbPauseAuto, Qt::LeftButton);
    QVERIFY(!f.Timer1->isEnabled());
    QCOMPARE(buttonRow(f), u"01101"_s);
    QTest::mouseClick(f.bbPauseAuto, Qt::LeftButton);
    QVERIFY(f.Timer1->isEnabled());
    QCOMPARE(buttonRow(f), u"00101"_s);

    f.Timer1Timer();
    QCOMPARE(highlightedLine(f), StepMachine::ThenLine);
    QCOMPARE(screenLines(f), (QStringList{Prompt + u"12"_s, Even}));

    f.Timer1Timer();
    QCOMPARE(highlightedLine(f), 0);
    QVERIFY(!f.Timer1->isEnabled());
    QVERIFY(!f.isAuto());
    QCOMPARE(buttonRow(f), u"10010"_s);
    QCOMPARE(screenLines(f).last(), Done);
}

void WindowTest::dialog()
{
    TForm1 &f = *form;
    QTest::mouseClick(f.bbStart, Qt::LeftButton);
    const QString tooLong(300, u'7');
    DialogDriver driver({u"12 "_s, u"<cancel>"_s, tooLong, u"<accept>"_s, u"8"_s});
    bool modal = false;
    driver.onOpen = [&](QInputDialog *d) {
        modal = d->isModal() && d->windowModality() == Qt::ApplicationModal;
    };
    QTest::mouseClick(f.bbNext, Qt::LeftButton);
    QVERIFY(driver.answered(f));
    QVERIFY(driver.done());
    QCOMPARE(driver.unexpected, 0);
    QVERIFY(modal);

    const QString kept(255, u'7'); // the field takes 255 characters
    QCOMPARE(driver.seen.size(), 5);
    QCOMPARE(driver.seen[0].caption, Caption);
    QCOMPARE(driver.seen[0].prompt, Prompt);
    QCOMPARE(driver.seen[0].text, QString());
    QCOMPARE(driver.seen[1].text, u"12 "_s); // refused, shown again, wholly selected
    QCOMPARE(driver.seen[1].selected, u"12 "_s);
    QCOMPARE(driver.seen[2].text, u"12 "_s); // Cancel keeps the last confirmed text
    QCOMPARE(driver.seen[3].text, kept);
    QCOMPARE(driver.seen[4].text, kept);
    QCOMPARE(f.z_x->caption()->text(), u"8"_s);
    QCOMPARE(screenLines(f), QStringList{Prompt + u"8"_s});
    QTRY_VERIFY(!f.findChild<QInputDialog *>()); // the dialog lives only while it asks
}

void WindowTest::stopRightAfterStart()
{
    TForm1 &f = *form;
    QTest::mouseClick(f.bbStart, Qt::LeftButton);
    QTest::mouseClick(f.bbStop, Qt::LeftButton);
    QCOMPARE(screenLines(f), (QStringList{Prompt, Done}));
    QCOMPARE(highlightedLine(f), 0);
    QCOMPARE(f.z_x->caption()->text(), u"?!"_s);
    QCOMPARE(buttonRow(f), u"10010"_s);

    // Pause right after Start: automatic, Next off, the next step one timer interval later.
    QTest::mouseClick(f.bbStart, Qt::LeftButton);
    QCOMPARE(screenLines(f), QStringList{Prompt}); // step 0 cleared the screen
    QTest::mouseClick(f.bbPauseAuto, Qt::LeftButton);
    QCOMPARE(buttonRow(f), u"00101"_s);
    QVERIFY(f.Timer1->isEnabled());
    QVERIFY(f.isAuto());
}

void WindowTest::highlightAndMarkEdges()
{
    Form &f = *form;
    const struct { int n; int expected; } rows[] = {{1, 1}, {10, 10}, {11, 0}, {0, 0}, {-1, 0}};
    for (const auto &r : rows) {
        f.HighlightLine(r.n);
        QCOMPARE(highlightedLine(f), r.expected);
    }
    QCOMPARE(f.ACodeString[0]->text(), StepMachine::programText()[0]);

    // The cell: written, read, written again, idle.
    f.SetControlText(StepMachine::Control::z_x, u"5"_s);
    QCOMPARE(cellColor(f), Yellow);
    f.MarkRead(StepMachine::Control::z_x);
    QCOMPARE(cellColor(f), Orange);
    QCOMPARE(f.z_x->caption()->text(), u"5"_s);
    f.SetControlText(StepMachine::Control::z_x, u"6"_s);
    QCOMPARE(cellColor(f), Yellow);
    QCOMPARE(f.z_x->caption()->text(), u"6"_s);
    f.MarkIdle(StepMachine::Control::z_x);
    QCOMPARE(cellColor(f), QColor(0xFF, 0xFF, 0xDC));
    QCOMPARE(f.z_x->caption()->text(), u"?!"_s);
}

void WindowTest::longNumbersFitTheCell_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("full");
    QTest::newRow("?! at full size") << u"?!"_s << true;
    QTest::newRow("five digits at full size") << u"12345"_s << true;
    QTest::newRow("most negative shrinks") << u"-2147483648"_s << false;
    QTest::newRow("largest shrinks") << u"2147483647"_s << false;
}

void WindowTest::longNumbersFitTheCell()
{
    QFETCH(QString, caption);
    QFETCH(bool, full);
    form->SetControlText(StepMachine::Control::z_x, caption);
    QLabel *label = form->z_x->caption();
    QCOMPARE(label->text(), caption);
    QCOMPARE(label->font().pixelSize() == 40, full);
    QVERIFY(label->font().bold());
    QVERIFY(QFontMetrics(label->font()).horizontalAdvance(caption) <= label->width());
    QVERIFY(label->geometry().right() < form->z_x->width() - 2); // inside the border
    // Every digit is painted: maroon ink reaches near both ends of the text, spanning its
    // width but the bearings of its first and last glyph (a pixel or so more at each end
    // where the solid ink thins into antialiasing).
    const QImage img = label->grab().toImage();
    int left = img.width(), right = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) == Maroon) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
    const QFontMetrics metrics(label->font());
    const int inked = metrics.horizontalAdvance(caption) - metrics.leftBearing(caption.front())
                      - metrics.rightBearing(caption.back());
    const qreal span = (right - left + 1) / img.devicePixelRatio();
    QVERIFY2(qAbs(span - inked) <= 3, qPrintable(u"ink over %1..%2 of the painted pixels, the text's %3 px"_s
                                                     .arg(left).arg(right).arg(inked)));
}

// A long echo (a valid value after many leading zeros: blanks would hang at the end of the
// first display line instead of wrapping) wraps over more display lines than the screen holds:
// each line added after it scrolls the screen so that its last line is in view.
void WindowTest::screenShowsItsLastLine()
{
    const QString typed = QString(240, u'0') + u"5"_s; // the field takes 255 characters
    QPlainTextEdit *screen = form->mOut;
    const auto lastLineShown = [screen] {
        QTextCursor end(screen->document());
        end.movePosition(QTextCursor::End);
        return screen->viewport()->rect().contains(screen->cursorRect(end));
    };
    QTest::mouseClick(form->bbStart, Qt::LeftButton);
    {
        DialogDriver driver({typed});
        QTest::mouseClick(form->bbNext, Qt::LeftButton);
        QVERIFY(driver.answered(*form));
        QVERIFY(driver.done());
    }
    QCOMPARE(screenLines(*form), QStringList{Prompt + typed});
    const int shown = screen->viewport()->height() / screen->fontMetrics().lineSpacing();
    QVERIFY(screen->document()->firstBlock().layout()->lineCount() > shown);
    QVERIFY2(lastLineShown(), "the echo");
    QTest::mouseClick(form->bbNext, Qt::LeftButton); // the test of x
    for (const QString &line : {Odd, Done}) {
        QTest::mouseClick(form->bbNext, Qt::LeftButton);
        QCOMPARE(screenLines(*form).constLast(), line);
        QVERIFY2(lastLineShown(), qPrintable(line));
    }
}

void WindowTest::tabOrder()
{
    QVERIFY(activated(*form));
    QCOMPARE(QApplication::focusWidget(), form->mOut);

    const auto tabs = [](int n) {
        QStringList order;
        for (int i = 0; i < n; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << QApplication::focusWidget()->objectName();
        }
        return order;
    };
    // Only the screen and the enabled buttons, left to right; the tab row takes no focus.
    QCOMPARE(tabs(3), (QStringList{u"bbStart"_s, u"bbAuto"_s, u"mOut"_s}));

    QTest::mouseClick(form->bbStart, Qt::LeftButton);
    form->mOut->setFocus();
    QCOMPARE(tabs(4), (QStringList{u"bbNext"_s, u"bbStop"_s, u"bbPauseAuto"_s, u"mOut"_s}));

    // Ctrl+Tab switches to the copy tab and back.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(form->PageControl1->currentIndex(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(form->PageControl1->currentIndex(), 0);
}

void WindowTest::copyTab()
{
    QPlainTextEdit *memo = form->Memo1;
    form->PageControl1->setCurrentIndex(1);
    QVERIFY(memo->isVisible());
    QCOMPARE(memo->document()->blockCount(), 10);
    QCOMPARE(memo->toPlainText(), StepMachine::programText().join(u'\n'));
    QVERIFY(memo->isReadOnly());
    QCOMPARE(QFontInfo(memo->font()).family(), u"Tahoma"_s);
    QCOMPARE(memo->font().pixelSize(), 24);

    memo->setFocus();
    QTest::keyClicks(memo, u"abc"_s);
    QTest::keyClick(memo, Qt::Key_Delete);
    QTest::keyClick(memo, Qt::Key_Backspace);
    QTest::keyClick(memo, Qt::Key_Return);
    QCOMPARE(memo->toPlainText(), StepMachine::programText().join(u'\n'));

    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), StepMachine::programText().join(u'\n'));
}

void WindowTest::screenReader()
{
    const auto text = [](QObject *o, QAccessible::Text t = QAccessible::Name) {
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(o);
        return a ? a->text(t) : u"<none>"_s;
    };
    // Before the first step: each line says which it is, each number what it is.
    const QList<QLabel *> numbers = form->NPanel->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
    QCOMPARE(numbers.size(), 10);
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(text(form->ACodeString[i]), StepMachine::programText()[i]);
        QCOMPARE(text(form->ACodeString[i], QAccessible::Description), lineDescription(i + 1, false));
        QCOMPARE(text(numbers[i], QAccessible::Description), NumberDescription);
    }
    QCOMPARE(text(form->z_x->caption()), u"?!"_s);
    QCOMPARE(text(form->bbNext), u"Next"_s);
    QVERIFY(QAccessible::queryAccessibleInterface(form->bbNext)->state().disabled);
    QVERIFY(!QAccessible::queryAccessibleInterface(form->bbStart)->state().disabled);

    {
        DialogDriver driver({u"7"_s});
        QTest::mouseClick(form->bbStart, Qt::LeftButton);
        QTest::mouseClick(form->bbNext, Qt::LeftButton);
        QVERIFY(driver.answered(*form));
    }
    QCOMPARE(text(form->z_x->caption()), u"7"_s);
    QCOMPARE(text(row(*form, StepMachine::ReadLine), QAccessible::Description), lineDescription(StepMachine::ReadLine, true));
    QVERIFY(!QAccessible::queryAccessibleInterface(form->bbNext)->state().disabled);
    QAccessibleInterface *screen = QAccessible::queryAccessibleInterface(form->mOut);
    QVERIFY(screen && screen->textInterface());
    QCOMPARE(screen->textInterface()->text(0, screen->textInterface()->characterCount()), Prompt + u"7"_s);
}

void WindowTest::keyboardRunHeard_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<Steps>("steps");

    const QString step0 = Told::Write;
    const QString end = Told::End;
    const auto step1 = Told::read;
    const auto step2 = Told::test;
    const QString step10 = Told::WriteEven;
    const QString step20 = Told::WriteOdd;

    QTest::newRow("even, by hand: space alone, from Start back to Start")
        << QStringList{u"4"_s}
        << Steps{{u"focus bbStart"_s, u"bbStart"_s, {}},
                 {u"space"_s, u"bbNext"_s, step0},
                 {u"space"_s, u"bbNext"_s, step1(u"4"_s, u"4"_s)},
                 {u"space"_s, u"bbNext"_s, step2(u"4"_s, true)},
                 {u"space"_s, u"bbNext"_s, step10},
                 {u"space"_s, u"bbStart"_s, end}};
    QTest::newRow("odd, by hand, typed after a refusal")
        << QStringList{u"abc"_s, u"-3"_s}
        << Steps{{u"focus bbStart"_s, u"bbStart"_s, {}},
                 {u"space"_s, u"bbNext"_s, step0},
                 {u"space"_s, u"bbNext"_s, step1(u"-3"_s, u"-3"_s)},
                 {u"space"_s, u"bbNext"_s, step2(u"-3"_s, false)},
                 {u"space"_s, u"bbNext"_s, step20},
                 {u"space"_s, u"bbStart"_s, end}};
    QTest::newRow("the screen's text as typed, the cell's value as read")
        << QStringList{u" $1F"_s}
        << Steps{{u"focus bbStart"_s, u"bbStart"_s, {}},
                 {u"space"_s, u"bbNext"_s, step0},
                 {u"space"_s, u"bbNext"_s, step1(u"31"_s, u" $1F"_s)},
                 {u"space"_s, u"bbNext"_s, step2(u"31"_s, false)}};
    QTest::newRow("automatic: Pause has the focus, every tick is heard")
        << QStringList{u"12"_s}
        << Steps{{u"focus bbAuto"_s, u"bbAuto"_s, {}},
                 {u"space"_s, u"bbPauseAuto"_s, step0},
                 {u"tick"_s, u"bbPauseAuto"_s, step1(u"12"_s, u"12"_s)},
                 {u"tick"_s, u"bbPauseAuto"_s, step2(u"12"_s, true)},
                 {u"tick"_s, u"bbPauseAuto"_s, step10},
                 {u"tick"_s, u"bbStart"_s, end}};
    QTest::newRow("Pause both ways keeps its focus and says nothing")
        << QStringList{u"5"_s}
        << Steps{{u"focus bbAuto"_s, u"bbAuto"_s, {}},
                 {u"space"_s, u"bbPauseAuto"_s, step0},
                 {u"space"_s, u"bbPauseAuto"_s, {}},
                 {u"space"_s, u"bbPauseAuto"_s, {}},
                 {u"tick"_s, u"bbPauseAuto"_s, step1(u"5"_s, u"5"_s)}};
    QTest::newRow("Stop back to Start, and a new run heard from its start")
        << QStringList{u"7"_s}
        << Steps{{u"focus bbStart"_s, u"bbStart"_s, {}},
                 {u"space"_s, u"bbNext"_s, step0},
                 {u"focus bbStop"_s, u"bbStop"_s, {}},
                 {u"space"_s, u"bbStart"_s, end},
                 {u"space"_s, u"bbNext"_s, step0},
                 {u"space"_s, u"bbNext"_s, step1(u"7"_s, u"7"_s)}};
    QTest::newRow("the focus stays where the learner put it, the steps are still heard")
        << QStringList{u"2"_s}
        << Steps{{u"focus bbAuto"_s, u"bbAuto"_s, {}},
                 {u"space"_s, u"bbPauseAuto"_s, step0},
                 {u"focus mOut"_s, u"mOut"_s, {}},
                 {u"tick"_s, u"mOut"_s, step1(u"2"_s, u"2"_s)},
                 {u"tick"_s, u"mOut"_s, step2(u"2"_s, true)},
                 {u"tick"_s, u"mOut"_s, step10},
                 {u"tick"_s, u"mOut"_s, end}};
    const auto back = Told::back;
    QTest::newRow("back by hand: the step now shown is heard again, the focus stays")
        << QStringList{u"4"_s, u"-3"_s}
        << Steps{{u"focus bbStart"_s, u"bbStart"_s, {}},
                 {u"space"_s, u"bbNext"_s, step0},
                 {u"space"_s, u"bbNext"_s, step1(u"4"_s, u"4"_s)},
                 {u"space"_s, u"bbNext"_s, step2(u"4"_s, true)},
                 {u"back"_s, u"bbNext"_s, back(step1(u"4"_s, u"4"_s))},
                 {u"back"_s, u"bbNext"_s, back(step0)},
                 {u"back"_s, u"bbNext"_s, {}}, // the run's start: nothing to go back over
                 {u"space"_s, u"bbNext"_s, step1(u"-3"_s, u"-3"_s)},
                 {u"space"_s, u"bbNext"_s, step2(u"-3"_s, false)}};
    QTest::newRow("back in an automatic run: paused, on Pause, heard; Pause goes on")
        << QStringList{u"6"_s}
        << Steps{{u"focus bbAuto"_s, u"bbAuto"_s, {}},
                 {u"space"_s, u"bbPauseAuto"_s, step0},
                 {u"tick"_s, u"bbPauseAuto"_s, step1(u"6"_s, u"6"_s)},
                 {u"tick"_s, u"bbPauseAuto"_s, step2(u"6"_s, true)},
                 {u"back"_s, u"bbPauseAuto"_s, back(step1(u"6"_s, u"6"_s))},
                 {u"space"_s, u"bbPauseAuto"_s, {}},
                 {u"tick"_s, u"bbPauseAuto"_s, step2(u"6"_s, true)},
                 {u"tick"_s, u"bbPauseAuto"_s, step10},
                 {u"back"_s, u"bbPauseAuto"_s, back(step2(u"6"_s, true))}};
    QTest::newRow("by mouse: the focus of a disabled button moves the same way")
        << QStringList()
        << Steps{{u"click bbStart"_s, u"bbNext"_s, step0},
                 {u"click bbStop"_s, u"bbStart"_s, end},
                 {u"click bbAuto"_s, u"bbPauseAuto"_s, step0}};
}

void WindowTest::keyboardRunHeard()
{
    QFETCH(QStringList, answers);
    QFETCH(Steps, steps);
    TForm1 &f = *form;
    QVERIFY(activated(*form));

    DialogDriver driver(answers);
    for (const Step &step : steps) {
        Heard heard(f);
        const QString name = step.action.section(u' ', 1);
        if (step.action == u"space")
            QTest::keyClick(f.focusWidget(), Qt::Key_Space);
        else if (step.action == u"back") {
            // A key's shortcut acts in the active window: the window is again, once the dialog
            // has gone, as on a desktop.
            QVERIFY(activated(f));
            QTest::keyClick(f.focusWidget(), Qt::Key_Backspace);
        }
        else if (step.action == u"tick")
            emit f.Timer1->timeout();
        else if (step.action.startsWith(u"click "))
            QTest::mouseClick(f.findChild<QPushButton *>(name), Qt::LeftButton);
        else
            f.findChild<QWidget *>(name)->setFocus();
        QVERIFY(driver.answered(f)); // step 1 goes on once its dialog is answered
        const QByteArray where = (step.action + u" → "_s + step.focus).toUtf8();
        QVERIFY2(f.focusWidget(), where);
        QCOMPARE(f.focusWidget()->objectName(), step.focus);
        // On its way the focus stops at no other control, which a screen reader would read out
        // (a click gives its button the focus first, as it always has).
        for (const QString &focused : std::as_const(heard.focused))
            if (!(step.action.startsWith(u"click ") && focused == name))
                QCOMPARE(focused, step.focus);
        const QStringList told = step.heard.isEmpty() ? QStringList() : QStringList{step.heard};
        QCOMPARE(heard.shown, told); // what Orca reads
        QCOMPARE(heard.said, told);
    }
    QVERIFY(driver.done());
    QCOMPARE(driver.unexpected, 0);
    // The announcements show nothing.
    QVERIFY(f.announcer->size().isEmpty());
}

void WindowTest::clickDuringStep1SaysNothing()
{
    // A click that reaches the window while step 1 still asks (under X, one queued
    // behind the key that closes it) is dropped, and must not say the step half done.
    TForm1 &f = *form;
    QTest::mouseClick(f.bbStart, Qt::LeftButton);
    Heard heard(f);
    DialogDriver driver({u"4"_s});
    driver.onOpen = [&](QInputDialog *) { QTest::mouseClick(f.bbStop, Qt::LeftButton); };
    QTest::mouseClick(f.bbNext, Qt::LeftButton);
    QVERIFY(driver.answered(f));
    QVERIFY(driver.done());
    QCOMPARE(heard.shown, QStringList{Told::read(u"4"_s, u"4"_s)});
}

void WindowTest::switchMidRun_data()
{
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("stopped");
    QTest::newRow("at the start") << 0 << u"4"_s << false;
    QTest::newRow("after write") << 1 << u"4"_s << false;
    QTest::newRow("after readln, the text as typed") << 2 << u" +$1e"_s << false;
    QTest::newRow("after the test, odd") << 3 << u"-3"_s << false;
    QTest::newRow("after writeln, even") << 4 << u"4"_s << false;
    QTest::newRow("at the end") << 5 << u"-3"_s << false;
    QTest::newRow("stopped after write") << 1 << u"4"_s << true;
}

void WindowTest::switchMidRun()
{
    // A run switched to the other language at any moment shows what a run made in that language
    // from the start shows at the same moment, and back again.
    QFETCH(int, steps);
    QFETCH(QString, typed);
    QFETCH(bool, stopped);
    const QString started = language::current();
    const auto run = [&](const QString &from) {
        setLanguage(from);
        auto f = std::make_unique<TForm1>();
        f->show();
        if (!stepByHand(*f, steps, typed))
            return std::unique_ptr<TForm1>();
        if (stopped)
            QTest::mouseClick(f->bbStop, Qt::LeftButton);
        return f;
    };
    std::map<QString, QStringList> fromStart;
    for (const QString &name : {u"ru"_s, u"en"_s}) {
        const std::unique_ptr<TForm1> f = run(name);
        QVERIFY(f);
        fromStart[name] = textsOf(*f);
    }
    for (const QString &text : fromStart[u"en"_s]) // but Russian's own name, among the languages
        QVERIFY2(!hasCyrillic(text) || text == language::nativeName(language::Source),
                 qPrintable(u"still Russian in English: "_s + text));
    QVERIFY(fromStart[u"en"_s] != fromStart[u"ru"_s]);

    for (const auto &[from, to] : {std::pair{u"ru"_s, u"en"_s}, std::pair{u"en"_s, u"ru"_s}}) {
        const std::unique_ptr<TForm1> f = run(from);
        QVERIFY(f);
        setLanguage(to);
        QCOMPARE(textsOf(*f), fromStart[to]);
        setLanguage(from);
        QCOMPARE(textsOf(*f), fromStart[from]);
    }
    setLanguage(started);
}

void WindowTest::languageMenu_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("focus");
    QTest::newRow("right click on the listing") << u"right click"_s << u"bbStart"_s;
    QTest::newRow("the Menu key on a button") << u"Menu key"_s << u"bbStart"_s;
    QTest::newRow("Shift+F10 on a button") << u"Shift+F10"_s << u"bbAuto"_s;
    QTest::newRow("Shift+F10 on the screen") << u"Shift+F10"_s << u"mOut"_s;
    QTest::newRow("the Menu key on the screen") << u"Menu key"_s << u"mOut"_s;
}

void WindowTest::languageMenu()
{
    QFETCH(QString, how);
    QFETCH(QString, focus);
    const QString started = language::current();
    QVERIFY(activated(*form));
    form->findChild<QWidget *>(focus)->setFocus();
    openContextMenu(*form, how, form->ACodeString[2], QPoint(5, 5));
    QMenu *menu = windowMenu(*form);
    QVERIFY(menu);
    QTRY_VERIFY(menu->isVisible());

    // Each language by its own name, the one shown checked.
    QStringList items, checked;
    const QList<QAction *> actions = menu->actions();
    const auto separator = std::find_if(actions.begin(), actions.end(), [](QAction *a) { return a->isSeparator(); });
    for (QAction *action : QList<QAction *>(separator, actions.end()))
        if (action->isCheckable()) {
            items << action->text();
            if (action->isChecked())
                checked << action->text();
        }
    // Every language the program has, in whatever order (the catalogues come by file name).
    QStringList names;
    for (const QString &name : Languages)
        names << language::nativeName(name);
    QCOMPARE(QSet(items.begin(), items.end()), QSet(names.begin(), names.end()));
    QCOMPARE(items.size(), Languages.size());
    QVERIFY(names.contains(u"Русский"_s) && names.contains(u"English"_s));
    QCOMPARE(checked, QStringList{language::nativeName(started)});
    QCOMPARE(menu->actions().first()->text(), StepBack); // the step back comes first

    // The other one, chosen, shows at once.
    const QString other = started == u"en" ? u"ru"_s : u"en"_s;
    const QString otherName = other == u"en" ? u"English"_s : u"Русский"_s;
    QAction *choice = menuItem(menu, otherName);
    QVERIFY(choice);
    choice->trigger();
    menu->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(language::current(), other);
    QCOMPARE(form->windowTitle(), other == u"en" ? en::Title : ru::Title);
    setLanguage(started);
    QCOMPARE(form->windowTitle(), Title);
}

void WindowTest::stepBack_data()
{
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<QString>("way");
    for (bool automatic : {false, true})
        for (const char *way : {"Backspace", "Ctrl+Z", "right click", "Menu key", "Shift+F10"})
            QTest::addRow("%s, %s", automatic ? "automatic" : "by hand", way) << automatic << QString::fromUtf8(way);
}

// Each way back, in a run by keyboard (Start or Auto, then space on Next, or ticks with Pause
// focused): from the test of x back over it and over step 1, the window each time equal to the
// state reached going forward (an automatic run paused there), the menu gone and no step
// following by itself; at the run's start the way does nothing, its item greyed. (What going
// back replays is the engine's, tst_engine's stepBackFromEveryStep; the window's picture of
// every step gone back to is stepBackShowsEveryStepAsItWas.)
void WindowTest::stepBack()
{
    QFETCH(bool, automatic);
    QFETCH(QString, way);
    const auto steady = withoutFades();
    TForm1 &f = *form;
    QVERIFY(activated(f));

    // Back by the way; false where the way could not go back.
    const auto goBack = [&] {
        QWidget *focus = QApplication::focusWidget();
        if (way == u"Backspace") {
            QTest::keyClick(focus, Qt::Key_Backspace);
            return true;
        }
        if (way == u"Ctrl+Z") {
            QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
            return true;
        }
        QMenu *menu = openContextMenu(f, way, f.CodePanel, QPoint(200, 400));
        QAction *back = menuItem(menu, StepBack);
        if (!menu || !back)
            return false;
        if (!back->isEnabled()) { // greyed: it cannot act
            menu->hide();
            return false;
        }
        if (way == u"right click")
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(back).center());
        else if (menu->activeAction() == back) // asked for by key, the item is selected
            QTest::keyClick(menu, Qt::Key_Return);
        return !menu->isVisible();
    };
    const auto pause = [&] {
        if (automatic)
            QTest::keyClick(f.bbPauseAuto, Qt::Key_Space);
    };

    DialogDriver driver({u"4"_s});
    QList<Shown> after; // right after step 0 and 1
    const auto record = [&] {
        QVERIFY(driver.answered(f));
        QVERIFY(activated(f));
        pause();
        after << shown(f);
        pause();
    };
    (automatic ? f.bbAuto : f.bbStart)->setFocus();
    QTest::keyClick(f.focusWidget(), Qt::Key_Space);
    record();
    for (int i = 0; i < 2; ++i) {
        if (automatic)
            emit f.Timer1->timeout();
        else
            QTest::keyClick(f.focusWidget(), Qt::Key_Space);
        if (i == 0)
            record();
    }
    QVERIFY(driver.answered(f));
    QVERIFY(driver.done());

    for (int k = 2; k >= 1; --k) {
        QVERIFY2(goBack(), qPrintable(u"no way back over step %1"_s.arg(k)));
        QVERIFY(!QApplication::activePopupWidget());
        const QString why = difference(shown(f), after[k - 1]);
        QVERIFY2(why.isEmpty(), qPrintable(u"back over step %1: %2"_s.arg(k).arg(why)));
        QVERIFY(!f.Timer1->isEnabled()); // no step follows by itself
    }
    // The run's start is as far as it goes.
    const bool menuWay = way != u"Backspace" && way != u"Ctrl+Z";
    QCOMPARE(goBack(), !menuWay); // a key acts on nothing; the menu's item is greyed
    QVERIFY(!QApplication::activePopupWidget());
    const QString why = difference(shown(f), after[0]);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    QCOMPARE(driver.unexpected, 0);
}

// Back from every step of a run by hand, by Backspace: each time the window equals the same
// state reached going forward, every accessible text and state, the buttons, the focus and
// the painted pixels; Next performs the step anew, the window again as after it. Back at the
// run's start, step 1 asks again from an empty field, and another x takes the other branch.
void WindowTest::stepBackShowsEveryStepAsItWas()
{
    const auto steady = withoutFades();
    TForm1 &f = *form;
    QVERIFY(activated(f));
    DialogDriver driver({u"4"_s, u"4"_s, u"-3"_s});
    QList<Shown> after; // right after step 0, 1, 2 and 10
    const auto record = [&] {
        QVERIFY(driver.answered(f));
        QVERIFY(activated(f));
        after << shown(f);
    };
    const auto back = [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace); };
    f.bbStart->setFocus();
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(f.focusWidget(), Qt::Key_Space);
        record();
    }

    for (int k = 3; k >= 1; --k) {
        back();
        const QString why = difference(shown(f), after[k - 1]);
        QVERIFY2(why.isEmpty(), qPrintable(u"back over step %1: %2"_s.arg(k).arg(why)));
        // Next performs the step anew (step 1 asks for x again), and back once more.
        QTest::keyClick(f.bbNext, Qt::Key_Space);
        QVERIFY(driver.answered(f));
        QVERIFY(activated(f));
        const QString anew = difference(shown(f), after[k]);
        QVERIFY2(anew.isEmpty(), qPrintable(u"step %1 anew: %2"_s.arg(k).arg(anew)));
        back();
        const QString again = difference(shown(f), after[k - 1]);
        QVERIFY2(again.isEmpty(), qPrintable(u"back over step %1 again: %2"_s.arg(k).arg(again)));
    }

    QTest::keyClick(f.bbNext, Qt::Key_Space);
    QVERIFY(driver.answered(f));
    QVERIFY(driver.done());
    QCOMPARE(driver.unexpected, 0);
    QCOMPARE(driver.seen.size(), 3);
    for (const DialogDriver::Seen &dialog : std::as_const(driver.seen))
        QCOMPARE(dialog.text, QString()); // each from an empty field
    QCOMPARE(f.z_x->caption()->text(), u"-3"_s);
    QTest::keyClick(f.bbNext, Qt::Key_Space);
    QCOMPARE(textColor(row(f, StepMachine::IfLine)), Maroon);
    QTest::keyClick(f.bbNext, Qt::Key_Space);
    QCOMPARE(highlightedLine(f), StepMachine::ElseWriteLine);
    QCOMPARE(screenLines(f), (QStringList{Prompt + u"-3"_s, Odd}));
}

// The window's context menu lists the step back with its key, greyed where it cannot act, on
// the listing, the cell, the screen and the buttons alike; then, apart, the languages.
void WindowTest::contextMenu()
{
    TForm1 &f = *form;
    QMenu *menu = windowMenu(f);
    QVERIFY(menu);
    QCOMPARE(menu->actions().size(), 6 + language::available().size());
    QCOMPARE(menu->actions().at(1)->text(), ToCopyTab);
    // The modes, check items off at first, without keys.
    for (int i : {2, 3}) {
        QCOMPARE(menu->actions().at(i)->text(), ModeItems[i - 2]);
        QVERIFY(menu->actions().at(i)->isCheckable());
        QVERIFY(!menu->actions().at(i)->isChecked());
        QVERIFY(menu->actions().at(i)->shortcuts().isEmpty());
    }
    QCOMPARE(menu->actions().at(4)->text(), FullScreen);
    QVERIFY(menu->actions().at(4)->isCheckable());
    QCOMPARE(menu->actions().at(4)->shortcut(), QKeySequence(Qt::Key_F11));
    QVERIFY(menu->actions().at(5)->isSeparator());
    QAction *back = menu->actions().first();
    QCOMPARE(back->text(), StepBack);
    QCOMPARE(back->shortcut(), QKeySequence(Qt::Key_Backspace));
    QCOMPARE(back->shortcuts().value(1), QKeySequence(Qt::CTRL | Qt::Key_Z));
    QVERIFY(back->isShortcutVisibleInContextMenu());

    const auto openOn = [&](QWidget *w) {
        const bool open = openContextMenu(f, u"right click"_s, w) == menu;
        menu->hide();
        return open;
    };
    for (QWidget *w : {static_cast<QWidget *>(f.ACodeString[3]), static_cast<QWidget *>(f.z_x),
                       static_cast<QWidget *>(f.mOut->viewport()), static_cast<QWidget *>(f.bbStart),
                       static_cast<QWidget *>(f.bbNext)}) // Next greyed
        QVERIFY2(openOn(w), qPrintable(w->objectName()));

    const auto greyed = [&] {
        openOn(f.Panel7);
        return !back->isEnabled();
    };
    QVERIFY(greyed()); // no run
    DialogDriver driver({u"5"_s, u"5"_s});
    QTest::mouseClick(f.bbStart, Qt::LeftButton);
    QVERIFY(greyed()); // the run has only begun
    QTest::mouseClick(f.bbNext, Qt::LeftButton);
    QVERIFY(driver.answered(f));
    QVERIFY(!greyed());
    // And its keys act, without the menu opened: back to the run's start, where it is greyed.
    QVERIFY(activated(f));
    QTest::keyClick(f.bbNext, Qt::Key_Backspace);
    QCOMPARE(screenLines(f), QStringList{Prompt});
    QCOMPARE(f.z_x->caption()->text(), u"?!"_s);
    QVERIFY(greyed());
    QTest::mouseClick(f.bbNext, Qt::LeftButton);
    QVERIFY(driver.answered(f));
    QVERIFY(driver.done());
    QVERIFY(activated(f));
    QTest::mouseClick(f.bbStop, Qt::LeftButton);
    QVERIFY(!back->isEnabled());
    QTest::keyClick(f.bbStart, Qt::Key_Backspace); // Stop is not undone
    QCOMPARE(screenLines(f), (QStringList{Prompt + u"5"_s, Done}));
    QVERIFY(greyed());
}

void WindowTest::otherTab_data()
{
    QTest::addColumn<QString>("way");
    for (const char *way : {"F2", "right click", "Shift+F10"})
        QTest::newRow(way) << QString::fromUtf8(way);
}

// The context menu's item for the other tab, or its key, switches to the copy tab and back
// from anywhere in the window, in a run too, its caption naming the tab it goes to; the
// keyboard goes on in the tab shown.
void WindowTest::otherTab()
{
    QFETCH(QString, way);
    TForm1 &f = *form;
    QVERIFY(activated(f));
    QMenu *menu = windowMenu(f);
    QVERIFY(menu);
    QAction *item = menu->actions().value(1); // after the step back
    QVERIFY(item);
    QVERIFY(item->isShortcutVisibleInContextMenu());
    QCOMPARE(item->shortcut(), QKeySequence(Qt::Key_F2));

    const auto switchTab = [&] {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        // (The copy tab's text has a menu of its own, which the keyboard opens there.)
        if (way == u"F2" || (way == u"Shift+F10" && focus == f.Memo1)) {
            QTest::keyClick(focus, Qt::Key_F2);
            return;
        }
        openContextMenu(f, way, f.PageControl1->tabBar(), QPoint(5, 5));
        QTRY_VERIFY(menu->isVisible());
        if (way == u"right click") {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        } else {
            QCOMPARE(menu->activeAction(), item); // the step back greyed: this is the first that acts
            QTest::keyClick(menu, Qt::Key_Return);
        }
        QTRY_VERIFY(!menu->isVisible());
    };

    QCOMPARE(item->text(), ToCopyTab);
    switchTab();
    QCOMPARE(f.PageControl1->currentIndex(), 1);
    QTRY_COMPARE(QApplication::focusWidget(), f.Memo1);
    QCOMPARE(item->text(), ToDemonstration);
    switchTab();
    QCOMPARE(f.PageControl1->currentIndex(), 0);
    QTRY_COMPARE(QApplication::focusWidget(), f.mOut);
    QCOMPARE(item->text(), ToCopyTab);

    // In a run, from a button, and back: the run goes on where it was.
    QTest::mouseClick(f.bbStart, Qt::LeftButton);
    f.bbStop->setFocus();
    const int line = highlightedLine(f);
    switchTab();
    QCOMPARE(f.PageControl1->currentIndex(), 1);
    switchTab();
    QCOMPARE(f.PageControl1->currentIndex(), 0);
    QCOMPARE(highlightedLine(f), line);
    QVERIFY(f.bbNext->isEnabled());
    // Ctrl+Tab switches too, and the caption follows.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(item->text(), ToDemonstration);
}

// The screen's text is read and selected by keyboard as an editor's is (a screen reader's user
// goes through it by line and by word), and copied; it stays as the program printed it.
void WindowTest::screenSelectableByKeyboard()
{
    TForm1 &f = *form;
    QVERIFY(activated(f));
    {
        DialogDriver driver({u"4"_s});
        QTest::mouseClick(f.bbStart, Qt::LeftButton);
        QTest::mouseClick(f.bbNext, Qt::LeftButton);
        QVERIFY(driver.answered(f));
        QVERIFY(driver.done());
    }
    QTest::mouseClick(f.bbNext, Qt::LeftButton);
    QTest::mouseClick(f.bbNext, Qt::LeftButton);
    QVERIFY(activated(f));
    f.mOut->setFocus();
    const QString printed = Prompt + u"4\n"_s + Even;
    QCOMPARE(f.mOut->toPlainText(), printed);
    QTest::keyClick(f.mOut, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(f.mOut->textCursor().position(), 0);
    QTest::keyClick(f.mOut, Qt::Key_Down);
    QCOMPARE(f.mOut->textCursor().blockNumber(), 1); // the caret goes by line
    QTest::keyClick(f.mOut, Qt::Key_End, Qt::ShiftModifier);
    QCOMPARE(f.mOut->textCursor().selectedText(), Even);
    QTest::keyClick(f.mOut, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(f.mOut, Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(f.mOut, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), printed);
    QTest::keyClicks(f.mOut, u"x"_s);
    QTest::keyClick(f.mOut, Qt::Key_Delete);
    QCOMPARE(f.mOut->toPlainText(), printed);
}

void WindowTest::copyTabMenu_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("right click") << u"right click"_s;
    QTest::newRow("the Menu key") << u"Menu key"_s;
    QTest::newRow("Shift+F10") << u"Shift+F10"_s;
}

// On the copy tab the text's own menu (Copy, Select All) comes first, then the window's items:
// the language can be switched there too.
void WindowTest::copyTabMenu()
{
    QFETCH(QString, how);
    const QString started = language::current();
    TForm1 &f = *form;
    QVERIFY(activated(f));
    f.PageControl1->setCurrentIndex(1);
    f.Memo1->setFocus();
    QCOMPARE(QApplication::focusWidget(), f.Memo1);
    QMenu *menu = openContextMenu(f, how, f.Memo1, QPoint(300, 100));
    QVERIFY(menu);
    QVERIFY(menu != windowMenu(f));
    QStringList names;
    for (QAction *action : menu->actions())
        names << (action->isSeparator() ? u"-"_s : action->objectName());
    const QList<QAction *> window_items = windowMenu(f)->actions();
    const qsizetype own = menu->actions().size() - window_items.size() - 1;
    QVERIFY2(own >= 2, qPrintable(names.join(u' ')));
    QVERIFY2(names.mid(0, own).contains(u"edit-copy"_s) && names.mid(0, own).contains(u"select-all"_s), qPrintable(names.join(u' ')));
    QCOMPARE(names.value(own), u"-"_s);
    QCOMPARE(menu->actions().mid(own + 1), window_items);
    if (how != u"right click") // asked for by key, the first item that can act is selected
        QVERIFY(menu->activeAction() && menu->activeAction()->isEnabled());

    // Select All, then Copy, from it.
    QAction *selectAll = menuItem(menu, u"select-all"_s);
    QVERIFY(selectAll);
    selectAll->trigger();
    QCOMPARE(f.Memo1->textCursor().selectedText().size(), StepMachine::programText().join(u'\n').size());

    // A language chosen in it switches the window.
    const QString other = started == u"en" ? u"ru"_s : u"en"_s;
    QAction *choice = menuItem(menu, language::nativeName(other));
    QVERIFY(choice);
    choice->trigger();
    menu->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(language::current(), other);
    QCOMPARE(f.Memo1->toPlainText(), StepMachine::programText().join(u'\n'));
    QVERIFY(f.Memo1->toPlainText().contains(other == u"en" ? en::Prompt : ru::Prompt));
    setLanguage(started);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(QApplication::focusWidget(), f.Memo1); // the focus back where it was
}

IFDEMO_WIDGET_TEST_MAIN(WindowTest)

#include "tst_window.moc"
