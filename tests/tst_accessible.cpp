// What a screen reader is given over whole runs, in the language the test starts in and after a
// switch to the other: after each action, every accessible name and description of the window
// (the ten lines of the listing, the screen, the memory cell), the buttons' texts and the
// context menu's items, against the texts that moment should show; and the accessibility
// events themselves, as Qt hands them to the platform (QAccessible::installUpdateHandler): the
// one announcement of each step, with the text it should say, and a changed description for
// each line whose description should change, and for no other.

#include "platform/language.h"
#include "support/dialog_driver.h"
#include "support/heard.h"
#include "support/program_texts.h"
#include "support/widget_test_main.h"
#include "support/window_driver.h"
#include "platform/timer.h"
#include "window/announcer.h"
#include "window/Unit1.h"
#include "window/panel.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The texts of one language, as program_texts.h holds them (the listing's are the engine's,
// which tst_engine holds, in the language set).
struct Texts
{
    QStringList program; // filled by expectedOf, in the language set
    QString prompt, even, odd, done, screen, cell, stepBack, toCopyTab, fullScreen;
    QString (*line)(int, bool);
    QString write, writeEven, writeOdd, end;
    QString (*read)(const QString &, const QString &);
    QString (*test)(const QString &, bool);
    QString (*back)(const QString &);
};

Texts textsIn(const QString &language)
{
    if (language == u"en")
        return {{}, en::Prompt, en::Even, en::Odd, en::Done, en::ScreenName, en::CellDescription,
                en::StepBack, en::ToCopyTab, en::FullScreen, en::lineDescription, en::Told::Write, en::Told::WriteEven, en::Told::WriteOdd,
                en::Told::End, en::Told::read, en::Told::test, en::Told::back};
    return {{}, ru::Prompt, ru::Even, ru::Odd, ru::Done, ru::ScreenName, ru::CellDescription,
            ru::StepBack, ru::ToCopyTab, ru::FullScreen, ru::lineDescription, ru::Told::Write, ru::Told::WriteEven, ru::Told::WriteOdd,
            ru::Told::End, ru::Told::read, ru::Told::test, ru::Told::back};
}

// One action of a run and the moment after it: the line highlighted (0: none), the cell's
// caption, the screen's lines and what a screen reader is told, in words that stand for the
// texts of the language shown:
//   screen: "prompt" the prompt alone, "prompt TYPED" the prompt and what was typed,
//           "even", "odd", "done";
//   told:   "write", "read|VALUE|TYPED", "test|VALUE|even" (or odd), "even", "odd", "end",
//           each after "back " for a step back; empty for nothing.
struct Moment
{
    QString action; // "start", "next", "stop", "auto", "pause", "tick", "back" (Backspace on
                    // the focused control), "focus NAME", "switch" (to the other language)
    int line;
    QString cell;
    QStringList screen;
    QString told;
};
using Run = QList<Moment>;

// What the window gives a screen reader at one moment, one line per object.
QStringList givenOf(TForm1 &f)
{
    const auto iface = [](QObject *o) { return QAccessible::queryAccessibleInterface(o); };
    QStringList given;
    for (int i = 0; i < f.ACodeString.size(); ++i)
        given << u"line %1 [%2] [%3]"_s.arg(i + 1).arg(iface(f.ACodeString[i])->text(QAccessible::Name),
                                                    iface(f.ACodeString[i])->text(QAccessible::Description));
    QAccessibleInterface *screen = iface(f.mOut);
    QAccessibleTextInterface *text = screen->textInterface();
    given << u"screen [%1] text [%2]"_s.arg(screen->text(QAccessible::Name),
                                            text ? text->text(0, text->characterCount()) : u"(none)"_s);
    QAccessibleInterface *cell = iface(f.z_x->caption());
    given << u"cell [%1] [%2]"_s.arg(cell->text(QAccessible::Name), cell->text(QAccessible::Description));
    QStringList buttons;
    for (QPushButton *b : {f.bbStart, f.bbNext, f.bbStop, f.bbAuto, f.bbPauseAuto})
        buttons << iface(b)->text(QAccessible::Name);
    given << u"buttons [%1]"_s.arg(buttons.join(u", "_s));
    QStringList items;
    for (QAction *item : windowMenu(f)->actions())
        if (!item->isSeparator())
            items << item->text();
    std::sort(items.begin() + qMin(5, int(items.size())), items.end()); // the languages, in any order
    given << u"menu [%1]"_s.arg(items.join(u", "_s));
    return given;
}

// What it should give at a moment, in a language.
QStringList expectedOf(const Moment &m, const QString &language)
{
    Texts t = textsIn(language);
    if (language == language::current())
        t.program = StepMachine::programText();
    QStringList given;
    for (int i = 0; i < 10; ++i)
        given << u"line %1 [%2] [%3]"_s.arg(i + 1).arg(t.program.value(i, u"(another language)"_s), t.line(i + 1, i + 1 == m.line));
    QStringList screen;
    for (const QString &word : m.screen)
        screen << (word == u"even"  ? t.even
                   : word == u"odd" ? t.odd
                   : word == u"done" ? t.done
                                     : t.prompt + word.mid(7));
    given << u"screen [%1] text [%2]"_s.arg(t.screen, screen.join(u'\n'));
    given << u"cell [%1] [%2]"_s.arg(m.cell, t.cell);
    given << u"buttons [Start, Next, Stop, Auto, Pause]"_s;
    QStringList items{t.stepBack, t.toCopyTab}; // (the moments are all on the demonstration tab)
    items << (language == u"en" ? en::ModeItems : ru::ModeItems) << t.fullScreen;
    for (const QString &name : Languages)
        items << language::nativeName(name);
    std::sort(items.begin() + 5, items.end());
    given << u"menu [%1]"_s.arg(items.join(u", "_s));
    return given;
}

QString toldOf(const QString &words, const QString &language)
{
    const Texts t = textsIn(language);
    if (words.startsWith(u"back "))
        return t.back(toldOf(words.mid(5), language));
    const QStringList w = words.split(u'|');
    if (w[0] == u"write")
        return t.write;
    if (w[0] == u"read")
        return t.read(w[1], w.value(2));
    if (w[0] == u"test")
        return t.test(w[1], w[2] == u"even");
    if (w[0] == u"even")
        return t.writeEven;
    if (w[0] == u"odd")
        return t.writeOdd;
    if (w[0] == u"end")
        return t.end;
    return {};
}

} // namespace

Q_DECLARE_METATYPE(Run)

class AccessibleTest : public QObject
{
    Q_OBJECT

private slots:
    // The events as the platform would get them (support/heard.h).
    void initTestCase() { QVERIFY(Heard::listen()); }
    void cleanupTestCase() { Heard::stopListening(); }

    void init()
    {
        started = language::current();
        form = std::make_unique<TForm1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QVERIFY(activated(*form));
        // What the announcer passes on to whatever else tells it (said(): the browser's page).
        connect(form->announcer, &Announcer::said, form.get(),
                [this](const QString &text) { passedOn << u"passed on "_s + text; });
    }

    void cleanup()
    {
        form.reset();
        setLanguage(started);
    }

    void wholeRun_data();
    void wholeRun();

private:
    std::unique_ptr<TForm1> form;
    QStringList passedOn; // what the announcer passed on since the last action
    QString started;
};

void AccessibleTest::wholeRun_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<Run>("run");
    QTest::newRow("even, by hand")
        << QStringList{u"4"_s}
        << Run{{u"start"_s, 4, u"?!"_s, {u"prompt"_s}, u"write"_s},
               {u"next"_s, 5, u"4"_s, {u"prompt 4"_s}, u"read|4|4"_s},
               {u"next"_s, 6, u"4"_s, {u"prompt 4"_s}, u"test|4|even"_s},
               {u"next"_s, 7, u"4"_s, {u"prompt 4"_s, u"even"_s}, u"even"_s},
               {u"next"_s, 0, u"?!"_s, {u"prompt 4"_s, u"even"_s, u"done"_s}, u"end"_s}};
    QTest::newRow("odd, automatic, paused on the way")
        << QStringList{u" $1F"_s}
        << Run{{u"auto"_s, 4, u"?!"_s, {u"prompt"_s}, u"write"_s},
               {u"tick"_s, 5, u"31"_s, {u"prompt  $1F"_s}, u"read|31| $1F"_s},
               {u"pause"_s, 5, u"31"_s, {u"prompt  $1F"_s}, {}},
               {u"next"_s, 6, u"31"_s, {u"prompt  $1F"_s}, u"test|31|odd"_s},
               {u"pause"_s, 6, u"31"_s, {u"prompt  $1F"_s}, {}},
               {u"tick"_s, 9, u"31"_s, {u"prompt  $1F"_s, u"odd"_s}, u"odd"_s},
               {u"tick"_s, 0, u"?!"_s, {u"prompt  $1F"_s, u"odd"_s, u"done"_s}, u"end"_s}};
    QTest::newRow("switch, then go on")
        << QStringList{u"4"_s}
        << Run{{u"start"_s, 4, u"?!"_s, {u"prompt"_s}, u"write"_s},
               {u"switch"_s, 4, u"?!"_s, {u"prompt"_s}, {}},
               {u"next"_s, 5, u"4"_s, {u"prompt 4"_s}, u"read|4|4"_s},
               {u"next"_s, 6, u"4"_s, {u"prompt 4"_s}, u"test|4|even"_s},
               {u"switch"_s, 6, u"4"_s, {u"prompt 4"_s}, {}},
               {u"next"_s, 7, u"4"_s, {u"prompt 4"_s, u"even"_s}, u"even"_s},
               {u"switch"_s, 7, u"4"_s, {u"prompt 4"_s, u"even"_s}, {}},
               {u"next"_s, 0, u"?!"_s, {u"prompt 4"_s, u"even"_s, u"done"_s}, u"end"_s}};
    QTest::newRow("step back, then switch")
        << QStringList{u"6"_s, u"-3"_s}
        << Run{{u"start"_s, 4, u"?!"_s, {u"prompt"_s}, u"write"_s},
               {u"next"_s, 5, u"6"_s, {u"prompt 6"_s}, u"read|6|6"_s},
               {u"next"_s, 6, u"6"_s, {u"prompt 6"_s}, u"test|6|even"_s},
               {u"back"_s, 5, u"6"_s, {u"prompt 6"_s}, u"back read|6|6"_s},
               {u"switch"_s, 5, u"6"_s, {u"prompt 6"_s}, {}},
               {u"next"_s, 6, u"6"_s, {u"prompt 6"_s}, u"test|6|even"_s},
               {u"back"_s, 5, u"6"_s, {u"prompt 6"_s}, u"back read|6|6"_s},
               {u"back"_s, 4, u"?!"_s, {u"prompt"_s}, u"back write"_s},
               {u"switch"_s, 4, u"?!"_s, {u"prompt"_s}, {}},
               {u"next"_s, 5, u"-3"_s, {u"prompt -3"_s}, u"read|-3|-3"_s},
               {u"next"_s, 6, u"-3"_s, {u"prompt -3"_s}, u"test|-3|odd"_s}};
    QTest::newRow("Backspace with the focus on the screen")
        << QStringList{u"5"_s}
        << Run{{u"start"_s, 4, u"?!"_s, {u"prompt"_s}, u"write"_s},
               {u"next"_s, 5, u"5"_s, {u"prompt 5"_s}, u"read|5|5"_s},
               {u"next"_s, 6, u"5"_s, {u"prompt 5"_s}, u"test|5|odd"_s},
               {u"focus mOut"_s, 6, u"5"_s, {u"prompt 5"_s}, {}},
               {u"back"_s, 5, u"5"_s, {u"prompt 5"_s}, u"back read|5|5"_s},
               {u"back"_s, 4, u"?!"_s, {u"prompt"_s}, u"back write"_s},
               {u"back"_s, 4, u"?!"_s, {u"prompt"_s}, {}}};
    QTest::newRow("stopped, then switched")
        << QStringList{u"7"_s}
        << Run{{u"start"_s, 4, u"?!"_s, {u"prompt"_s}, u"write"_s},
               {u"next"_s, 5, u"7"_s, {u"prompt 7"_s}, u"read|7|7"_s},
               {u"stop"_s, 0, u"?!"_s, {u"prompt 7"_s, u"done"_s}, u"end"_s},
               {u"switch"_s, 0, u"?!"_s, {u"prompt 7"_s, u"done"_s}, {}}};
}

void AccessibleTest::wholeRun()
{
    QFETCH(QStringList, answers);
    QFETCH(Run, run);
    TForm1 &f = *form;
    const QString other = started == u"en" ? u"ru"_s : u"en"_s;
    DialogDriver driver(answers);

    Moment before{{}, 0, u"?!"_s, {}, {}};
    QCOMPARE(givenOf(f), expectedOf(before, started));
    for (const Moment &m : std::as_const(run)) {
        const QString from = language::current();
        Heard heard(f);
        passedOn.clear();
        const QString name = m.action.section(u' ', 1);
        const auto click = [](QPushButton *b) { QTest::mouseClick(b, Qt::LeftButton); };
        if (m.action == u"start")
            click(f.bbStart);
        else if (m.action == u"next") {
            click(f.bbNext);
            QVERIFY(DialogDriver::answered(f)); // step 1 goes on once its dialog is answered
        }
        else if (m.action == u"stop")
            click(f.bbStop);
        else if (m.action == u"auto")
            click(f.bbAuto);
        else if (m.action == u"pause")
            click(f.bbPauseAuto);
        else if (m.action == u"tick") {
            emit f.Timer1->timeout();
            QVERIFY(DialogDriver::answered(f));
        }
        else if (m.action == u"back") {
            QVERIFY(activated(f)); // once the dialog has gone
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        } else if (m.action == u"switch") {
            setLanguage(from == started ? other : started);
        } else {
            QVERIFY(activated(f));
            f.findChild<QWidget *>(name)->setFocus();
            QCOMPARE(QApplication::focusWidget(), f.findChild<QWidget *>(name));
        }
        const QString now = language::current();
        const QByteArray where = (m.action + u" (in "_s + now + u')').toUtf8();

        const QStringList given = givenOf(f), want = expectedOf(m, now);
        for (qsizetype i = 0; i < qMax(given.size(), want.size()); ++i)
            QVERIFY2(given.value(i) == want.value(i),
                     qPrintable(u"after %1: %2, not %3"_s.arg(QString::fromUtf8(where), given.value(i), want.value(i))));

        // The events: each changed description (in any order), then what is shown and said.
        QStringList events;
        for (int i = 0; i < 10; ++i) {
            const QString description = textsIn(now).line(i + 1, i + 1 == m.line);
            if (description != textsIn(from).line(i + 1, i + 1 == before.line))
                events << u"line %1 described [%2]"_s.arg(i + 1).arg(description);
        }
        if (!m.told.isEmpty()) {
            const QString told = toldOf(m.told, now);
            events << u"shown "_s + told << u"said "_s + told << u"passed on "_s + told;
        }
        QStringList recorded;
        for (const auto &[object, description] : std::as_const(heard.described))
            if (const qsizetype i = f.ACodeString.indexOf(qobject_cast<QLabel *>(object.data())); i >= 0)
                recorded << u"line %1 described [%2]"_s.arg(i + 1).arg(description);
        recorded << heard.announced << passedOn;
        const auto descriptionsFirst = [](QStringList &list) {
            const auto said = std::stable_partition(list.begin(), list.end(), [](const QString &e) { return e.startsWith(u"line "); });
            std::sort(list.begin(), said);
        };
        descriptionsFirst(recorded);
        descriptionsFirst(events);
        QVERIFY2(recorded == events, qPrintable(u"after %1 the events were\n    %2\n  not\n    %3"_s.arg(
                                         QString::fromUtf8(where), recorded.join(u"\n    "_s), events.join(u"\n    "_s))));
        before = m;
    }
    QVERIFY(driver.done());
    QCOMPARE(driver.unexpected, 0);
}

IFDEMO_WIDGET_TEST_MAIN(AccessibleTest)

#include "tst_accessible.moc"
