// The two modes beyond the designed window, on the offscreen platform, in the language of the
// locale (ctest runs it in Russian and in English): the question's dialog, its texts and keys;
// the explanation's strip and what a screen reader is told after every step of a run; the
// window's size with a mode on; the menu's choice remembered across a restart, under the
// machine's choice; and the command line.

#include "platform/language.h"
#include "support/dialog_driver.h"
#include "support/heard.h"
#include "support/program_texts.h"
#include "support/widget_test_main.h"
#include "support/window_driver.h"
#include "platform/timer.h"
#include "window/Unit1.h"
#include "window/layout.h"
#include "window/modes.h"
#include "window/page_control.h"
#include "window/question_dialog.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The modes' texts in one language, %1… as the program fills them in.
struct Texts
{
    QString title, condition, end;
    QStringList conditionAnswers, endAnswers;
    QString right, wrong, heldFalse, heldTrue, both, stops;
    QStringList endVerdicts;
    QString tally, worked, workedHeard, truth, untruth, strip;
};

const Texts Ru{
    u"Вопрос"_s,
    u"x = %1. Сейчас будет проверено условие x mod 2 = 0. Что напечатает программа?"_s,
    u"Строка %1 выполнена. Что будет дальше?"_s,
    {u"Строку 7: Это четное число"_s, u"Строку 9: Это нечетное число"_s, u"Обе строки"_s,
     u"Ничего: программа остановится"_s},
    {u"Программа закончится"_s, u"Программа снова спросит x"_s, u"Выполнится и другая ветвь"_s},
    u"Верно."_s,
    u"Неверно."_s,
    u"%1 mod 2 = %2; %2 = 0 — ложь: выполняется ветвь else, строка 9."_s,
    u"%1 mod 2 = %2; %2 = 0 — истина: выполняется ветвь then, строка 7."_s,
    u"if … else выполняет только одну из двух ветвей."_s,
    u"Программа не останавливается на if: она выполняет одну ветвь и идёт дальше."_s,
    {u"Верно. if выполняется один раз: после ветви программа идёт к end."_s,
     u"Неверно. if — не цикл: он выполняется один раз, и программа идёт к end."_s,
     u"Неверно. Другая ветвь пропускается: if … else выполняет только одну."_s},
    u"Верных ответов: %1 из %2."_s,
    u"x mod 2 = 0 → %1 mod 2 = 0 → %2 = 0 → %3"_s,
    u"x mod 2 = 0, то есть %1 mod 2 = 0, то есть %2 = 0, то есть %3"_s,
    u"истина"_s,
    u"ложь"_s,
    u"Пояснение"_s,
};

const Texts En{
    u"Question"_s,
    u"x = %1. The condition x mod 2 = 0 is about to be tested. What will the program print?"_s,
    u"Line %1 has been performed. What happens next?"_s,
    {u"Line 7: This number is even"_s, u"Line 9: This number is odd"_s, u"Both lines"_s,
     u"Nothing: the program stops"_s},
    {u"The program ends"_s, u"The program asks for x again"_s, u"The other branch runs too"_s},
    u"Right."_s,
    u"Wrong."_s,
    u"%1 mod 2 = %2; %2 = 0 is false: the else branch runs, line 9."_s,
    u"%1 mod 2 = %2; %2 = 0 is true: the then branch runs, line 7."_s,
    u"An if … else runs only one of its two branches."_s,
    u"The program does not stop at the if: it runs one branch and goes on."_s,
    {u"Right. An if runs once: after the branch the program goes on to end."_s,
     u"Wrong. An if is not a loop: it runs once, and the program goes on to end."_s,
     u"Wrong. The other branch is skipped: an if … else runs only one."_s},
    u"Right answers: %1 of %2."_s,
    u"x mod 2 = 0 → %1 mod 2 = 0 → %2 = 0 → %3"_s,
    u"x mod 2 = 0, that is %1 mod 2 = 0, that is %2 = 0, which is %3"_s,
    u"true"_s,
    u"false"_s,
    u"Explanation"_s,
};

const Texts &T = ExpectEnglish ? En : Ru;

// Sentences joined as an announcement joins them.
QString sentences(const QStringList &parts)
{
    QString text;
    for (const QString &part : parts)
        if (!part.isEmpty())
            text += (text.isEmpty() ? QString() : QStringView(u".:").contains(text.back()) ? u" "_s : u". "_s) + part;
    return text;
}

// The verdict of an answer to the condition's question for x.
QString verdict(int choice, std::int32_t x)
{
    const auto w = StepMachine::conditionWorkedOut(x);
    QStringList parts{StepMachine::isRightAnswer(StepMachine::Question::Condition, choice, x) ? T.right : T.wrong,
                      (w.holds ? T.heldTrue : T.heldFalse).arg(x).arg(w.remainder)};
    if (choice == 3)
        parts << T.both;
    if (choice == 4)
        parts << T.stops;
    return parts.join(u' ');
}

// The question's dialog while one is open.
QDialog *openQuestion()
{
    auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    return dialog && dialog->isVisible() && dialog->objectName() == QLatin1StringView(QuestionDialogName) ? dialog
                                                                                                          : nullptr;
}

// A key on the dialog's focused control, by the names of the tests' tables.
void press(QDialog *dialog, const QString &key)
{
    static const QHash<QString, Qt::Key> keys{{u"Tab"_s, Qt::Key_Tab},     {u"Down"_s, Qt::Key_Down},
                                              {u"Up"_s, Qt::Key_Up},       {u"Left"_s, Qt::Key_Left},
                                              {u"Right"_s, Qt::Key_Right}, {u"Return"_s, Qt::Key_Return},
                                              {u"space"_s, Qt::Key_Space}, {u"Escape"_s, Qt::Key_Escape}};
    QWidget *to = dialog->focusWidget() ? dialog->focusWidget() : dialog;
    if (key.size() == 1 && key[0].isDigit())
        QTest::keyClick(to, Qt::Key(Qt::Key_0 + key.toInt()));
    else
        QTest::keyClick(to, keys.value(key, Qt::Key_unknown));
}

bool fits(const QLabel *strip)
{

    return strip->heightForWidth(strip->width()) <= strip->height();
}

} // namespace

class QuestionsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(Heard::listen());
        // The settings of this test alone: the user's and the machine's, each in a folder of its
        // own, as files on every platform (the registry's on Windows would be the machine's).
        QVERIFY(settingsDir.isValid());
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.filePath(u"user"_s));
        QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, settingsDir.filePath(u"system"_s));
    }
    void cleanupTestCase() { Heard::stopListening(); }
    void init()
    {
        form = std::make_unique<TForm1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void cleanup() { form.reset(); }

    void windowWithAMode_data();
    void windowWithAMode();
    void dialog_data();
    void dialog();
    void stripAfterEveryStep_data();
    void stripAfterEveryStep();
    void longestTextsFit();
    void stripFollowsTheLanguage_data();
    void stripFollowsTheLanguage();
    void automaticRun_data();
    void automaticRun();
    void closedWhileAsked_data();
    void closedWhileAsked();
    void rememberedAcrossARestart();
    void commandLine_data();
    void commandLine();

private:
    // Start, then step 1 answered with typed, with the modes given; the if's question is next.
    [[nodiscard]] bool toTheIf(const QString &typed) { return stepByHand(*form, 1, typed); }
    // Next, the question that opens answered by its digit (none: no question expected).
    [[nodiscard]] bool next(int choice = 0)
    {
        QTest::mouseClick(form->bbNext, Qt::LeftButton);
        if (!choice)
            return !form->isQuestionOpen();
        QDialog *dialog = nullptr;
        if (!QTest::qWaitFor([&] { return (dialog = openQuestion()); }, 5000))
            return false;
        press(dialog, QString::number(choice));
        return QTest::qWaitFor([] { return !openQuestion(); }, 5000) && !form->isQuestionOpen();
    }

    QTemporaryDir settingsDir;
    std::unique_ptr<TForm1> form;
};

void QuestionsTest::windowWithAMode_data()
{
    QTest::addColumn<bool>("questions");
    QTest::addColumn<bool>("explain");
    QTest::newRow("questions") << true << false;
    QTest::newRow("explanations") << false << true;
    QTest::newRow("both") << true << true;
}

// Off at first, the window as designed; either mode on, the strip below the tabs, the window
// taller by it and fixed at that size; both off again, as designed.
void QuestionsTest::windowWithAMode()
{
    QFETCH(bool, questions);
    QFETCH(bool, explain);
    TForm1 &f = *form;
    QCOMPARE(f.size(), QSize(906, 541));
    QVERIFY(!f.findChild<QLabel *>(u"Explanation"_s));

    QSignalSpy changed(&f, &TForm1::modesChanged);
    f.setQuestionsMode(questions);
    f.setExplainMode(explain);
    QCOMPARE(changed.size(), int(questions) + int(explain));
    QCOMPARE(f.questionsItem->isChecked(), questions);
    QCOMPARE(f.explainItem->isChecked(), explain);
    const QSize tall(906, 541 + layout::StripHeight);
    QCOMPARE(f.size(), tall);
    QCOMPARE(f.minimumSize(), tall);
    QCOMPARE(f.maximumSize(), tall);
    QLabel *strip = f.Explanation;
    QVERIFY(strip && strip->isVisible());
    QCOMPARE(strip->geometry(), QRect(4, 541, 898, layout::StripHeight - 4));
    QCOMPARE(f.PageControl1->geometry(), QRect(0, 0, 906, 541)); // it covers none of the page
    QCOMPARE(strip->accessibleName(), T.strip);
    QVERIFY(QFontInfo(strip->font()).pixelSize() >= 19); // 14 pt at 96 dpi: 18.7 pixels
    QVERIFY(strip->wordWrap());

    f.setQuestionsMode(false);
    f.setExplainMode(false);
    QCOMPARE(f.size(), QSize(906, 541));
    QCOMPARE(f.maximumSize(), QSize(906, 541));
    QVERIFY(!strip->isVisible());
}

void QuestionsTest::dialog_data()
{
    QTest::addColumn<int>("question"); // StepMachine::Question
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<int>("chosen"); // 0: closed unanswered

    const int condition = int(StepMachine::Question::Condition);
    const int end = int(StepMachine::Question::End);
    QTest::newRow("1 answers at once") << condition << QStringList{u"1"_s} << 1;
    QTest::newRow("4 answers at once") << condition << QStringList{u"4"_s} << 4;
    QTest::newRow("Down Down Return") << condition << QStringList{u"Down"_s, u"Down"_s, u"Return"_s} << 3;
    QTest::newRow("Up goes round, space") << condition << QStringList{u"Up"_s, u"space"_s} << 4;
    QTest::newRow("Right Left Right Return")
        << condition << QStringList{u"Right"_s, u"Left"_s, u"Right"_s, u"Return"_s} << 2;
    QTest::newRow("Tab space") << condition << QStringList{u"Tab"_s, u"space"_s} << 2;
    QTest::newRow("Escape") << condition << QStringList{u"Escape"_s} << 0;
    QTest::newRow("end: 3 answers at once") << end << QStringList{u"3"_s} << 3;
    QTest::newRow("end: 4 is no answer") << end << QStringList{u"4"_s, u"Escape"_s} << 0;
    QTest::newRow("end: Down Return") << end << QStringList{u"Down"_s, u"Return"_s} << 2;
}

// The dialog's title, question and answers, in order, for x as the program writes it (typed
// $FFFFFFFF is -1); its keys choose and answer; Esc leaves the step unperformed, and Next asks
// again.
void QuestionsTest::dialog()
{
    QFETCH(int, question);
    QFETCH(QStringList, keys);
    QFETCH(int, chosen);
    TForm1 &f = *form;
    f.setQuestionsMode(true);
    QVERIFY(toTheIf(u"$FFFFFFFF"_s));
    const bool atEnd = question == int(StepMachine::Question::End);
    if (atEnd) {
        QVERIFY(next(2));
        QVERIFY(next());
    }
    const int step = f.nextStep();
    QCOMPARE(step, atEnd ? 70 : 2);

    Heard heard(f);
    QTest::mouseClick(f.bbNext, Qt::LeftButton);
    QDialog *dialog = nullptr;
    QTRY_VERIFY((dialog = openQuestion()));
    QVERIFY(f.isQuestionOpen());
    QCOMPARE(dialog->windowTitle(), T.title);
    QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
    QCOMPARE(dialog->findChild<QLabel *>(u"question"_s)->text(), atEnd ? T.end.arg(9) : T.condition.arg(-1));
    QStringList offered;
    for (int i = 1; auto *button = dialog->findChild<QPushButton *>(u"answer%1"_s.arg(i)); ++i)
        offered << button->text();
    QCOMPARE(offered, atEnd ? T.endAnswers : T.conditionAnswers);
    QCOMPARE(dialog->focusWidget()->objectName(), u"answer1"_s);
    QVERIFY(heard.said.isEmpty()); // the step waits: nothing is told of it yet

    for (const QString &key : keys)
        press(dialog, key);
    QTRY_VERIFY(!openQuestion());
    QVERIFY(!f.isQuestionOpen());
    if (chosen == 0) {
        QCOMPARE(f.nextStep(), step); // not performed
        QTest::mouseClick(f.bbNext, Qt::LeftButton);
        QTRY_VERIFY((dialog = openQuestion())); // asked again
        press(dialog, u"Escape"_s);
        QTRY_VERIFY(!openQuestion());
        return;
    }
    QCOMPARE(f.nextStep(), atEnd ? 0 : 20);
    const QString judged = atEnd ? T.endVerdicts[chosen - 1] : verdict(chosen, -1);
    QVERIFY2(heard.said.value(0).contains(judged), qPrintable(heard.said.value(0)));
    QVERIFY(f.Explanation->text().startsWith(judged));
}

void QuestionsTest::stripAfterEveryStep_data()
{
    QTest::addColumn<bool>("questions");
    QTest::addColumn<bool>("explain");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("atIf"); // the answers, where questions are asked
    QTest::addColumn<int>("atEnd");
    QTest::addColumn<std::int32_t>("x");

    QTest::newRow("explained, odd") << false << true << u"-3"_s << 0 << 0 << -3;
    QTest::newRow("asked, odd, both wrong") << true << false << u"-3"_s << 4 << 2 << -3;
    QTest::newRow("both, $FFFFFFFF, both right") << true << true << u"$FFFFFFFF"_s << 2 << 1 << -1;
    QTest::newRow("both, even, both lines and the other branch") << true << true << u"4"_s << 3 << 3 << 4;
    QTest::newRow("explained, zero") << false << true << u"0"_s << 0 << 0 << 0;
}

// After each step of a run the strip shows what a screen reader hears of it, with explanations
// on; with questions on, the verdicts and the tally (alone, without explanations). At the if
// the condition worked out, then the branch: shown with arrows, heard in words.
void QuestionsTest::stripAfterEveryStep()
{
    QFETCH(bool, questions);
    QFETCH(bool, explain);
    QFETCH(QString, typed);
    QFETCH(int, atIf);
    QFETCH(int, atEnd);
    QFETCH(std::int32_t, x);
    TForm1 &f = *form;
    f.setQuestionsMode(questions);
    f.setExplainMode(explain);

    const auto w = StepMachine::conditionWorkedOut(x);
    const QString value = QString::number(x);
    const QString truth = w.holds ? T.truth : T.untruth;
    const QString worked = T.worked.arg(value).arg(w.remainder).arg(truth);
    const QString workedHeard = T.workedHeard.arg(value).arg(w.remainder).arg(truth);
    // Told::test is "line 6. read x. the branch": the condition worked out goes before the branch.
    const QString test = Told::test(value, w.holds);
    const qsizetype branch = test.lastIndexOf(u". "_s) + 2;
    const QString testShown = sentences({test.left(branch - 2), worked, test.mid(branch)});
    const QString testHeard = sentences({test.left(branch - 2), workedHeard, test.mid(branch)});
    const int right = int(StepMachine::isRightAnswer(StepMachine::Question::Condition, atIf, x))
                      + int(atEnd == StepMachine::ProgramEnds);
    const QString endVerdict =
        questions ? sentences({T.endVerdicts.value(atEnd - 1), T.tally.arg(right).arg(2)}) : QString();
    const QString ifVerdict = questions ? verdict(atIf, x) : QString();

    struct After
    {
        QString shown, heard;
    };
    const QList<After> steps{
        {explain ? Told::Write : QString(), Told::Write},
        {explain ? Told::read(value, typed) : QString(), Told::read(value, typed)},
        {sentences({explain ? testShown : QString(), ifVerdict}), sentences({explain ? testHeard : test, ifVerdict})},
        {explain ? (w.holds ? Told::WriteEven : Told::WriteOdd) : QString(),
         w.holds ? Told::WriteEven : Told::WriteOdd},
        {sentences({explain ? Told::End : QString(), endVerdict}), sentences({Told::End, endVerdict})},
    };
    DialogDriver driver({typed});
    for (int i = 0; i < steps.size(); ++i) {
        Heard heard(f);
        if (i == 0)
            QTest::mouseClick(f.bbStart, Qt::LeftButton);
        else if (i == 1) {
            QTest::mouseClick(f.bbNext, Qt::LeftButton);
            QVERIFY(driver.answered(f));
        } else
            QVERIFY(next(i == 2 ? atIf : i == 4 ? atEnd : 0));
        const QByteArray where = "after step " + QByteArray::number(i);
        QVERIFY2(f.Explanation->text() == steps[i].shown, where + ": " + f.Explanation->text().toUtf8());
        QVERIFY2(heard.said == QStringList{steps[i].heard}, where + ": " + heard.said.join(u'|').toUtf8());
        QVERIFY2(fits(f.Explanation), where);
    }
}

// The longest texts the strip shows, in every language: both modes, x of eleven characters,
// the answers with the longest verdicts.
void QuestionsTest::longestTextsFit()
{
    TForm1 &f = *form;
    f.setQuestionsMode(true);
    f.setExplainMode(true);
    const QString started = language::current();
    for (const QString &name : Languages) {
        setLanguage(name);
        for (const QString &typed : {u"-2147483648"_s, u"-2147483647"_s})
            for (int atIf : {3, 4}) {
                QVERIFY(toTheIf(typed));
                QVERIFY(next(atIf));
                QVERIFY2(fits(f.Explanation), qPrintable(f.Explanation->text()));
                QVERIFY(next());
                QVERIFY(next(StepMachine::AsksAgain));
                QVERIFY2(fits(f.Explanation), qPrintable(f.Explanation->text()));
            }
    }
    setLanguage(started);
}

void QuestionsTest::stripFollowsTheLanguage_data()
{
    QTest::addColumn<int>("steps"); // performed after step 1, the if's question answered 3
    QTest::newRow("at the if, with its verdict") << 1;
    QTest::newRow("a line printed") << 2;
}

// The language changed in the middle of a run: the strip shows the step it showed, in the new
// language, as a run made in that language shows it; a screen reader is told nothing again.
void QuestionsTest::stripFollowsTheLanguage()
{
    QFETCH(int, steps);
    TForm1 &f = *form;
    f.setQuestionsMode(true);
    f.setExplainMode(true);
    const QString started = language::current();
    const auto toTheStep = [&] {
        if (!toTheIf(u"-3"_s) || !next(3))
            return false;
        for (int i = 1; i < steps; ++i)
            if (!next())
                return false;
        return true;
    };
    for (const QString &name : Languages) {
        if (name == started)
            continue;
        QVERIFY(toTheStep());
        Heard heard(f);
        setLanguage(name);
        QVERIFY2(heard.said.isEmpty(), qPrintable(heard.said.join(u'|')));
        const QString switched = f.Explanation->text();
        QTest::mouseClick(f.bbStop, Qt::LeftButton);
        QVERIFY(toTheStep());
        QCOMPARE(switched, f.Explanation->text());
        QTest::mouseClick(f.bbStop, Qt::LeftButton);
        setLanguage(started);
    }
}

void QuestionsTest::automaticRun_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("answered") << u"2"_s;
    QTest::newRow("closed") << u"Escape"_s;
}

// In an automatic run the timer waits while a question asks, and the run goes on by itself
// once it is answered; closed unanswered, the run is held as Pause holds it.
void QuestionsTest::automaticRun()
{
    QFETCH(QString, key);
    const bool answered = key != u"Escape";
    TForm1 &f = *form;
    f.setQuestionsMode(true);
    DialogDriver driver({u"-3"_s});
    QTest::mouseClick(f.bbAuto, Qt::LeftButton);
    emit f.Timer1->timeout(); // step 1 asks
    QVERIFY(driver.answered(f));
    QVERIFY(f.Timer1->isEnabled());
    emit f.Timer1->timeout(); // step 2 waits for its question
    QDialog *dialog = nullptr;
    QTRY_VERIFY((dialog = openQuestion()));
    QVERIFY(!f.Timer1->isEnabled());
    QCOMPARE(f.nextStep(), 2);
    press(dialog, key);
    QTRY_VERIFY(!openQuestion());
    QCOMPARE(f.nextStep(), answered ? 20 : 2);
    QCOMPARE(f.Timer1->isEnabled(), answered);
    QCOMPARE(f.isAuto(), answered);
    QCOMPARE(f.bbNext->isEnabled(), !answered);
}

void QuestionsTest::closedWhileAsked_data()
{
    QTest::addColumn<bool>("quit");
    QTest::newRow("the window closed") << false;
    QTest::newRow("all windows closed, as a quit does") << true;
}

// The window closed from outside while a question asks: the dialog goes with it, and nothing
// is performed or told after it.
void QuestionsTest::closedWhileAsked()
{
    QFETCH(bool, quit);
    TForm1 &f = *form;
    f.setQuestionsMode(true);
    QVERIFY(toTheIf(u"5"_s));
    Heard heard(f);
    QTest::mouseClick(f.bbNext, Qt::LeftButton);
    QTRY_VERIFY(openQuestion());
    if (quit)
        QApplication::closeAllWindows();
    else
        f.close();
    QTRY_VERIFY(!f.isVisible());
    QTRY_VERIFY(!f.findChild<QDialog *>(QLatin1StringView(QuestionDialogName)));
    QCOMPARE(f.nextStep(), 2);
    QVERIFY(heard.said.isEmpty() || heard.said == QStringList{QString()});
}

// A mode turned on or off in the menu is remembered for the next start, over the machine's
// choice; turned on by the program (the command line), it is not.
void QuestionsTest::rememberedAcrossARestart()
{
    const auto file = [](QSettings::Scope scope) {
        return QSettings(QSettings::IniFormat, scope, u"if-demo"_s, u"if-demo"_s).fileName();
    };
    const QString system = file(QSettings::SystemScope);
    QVERIFY(system.startsWith(settingsDir.path()));
    QVERIFY(QDir().mkpath(QFileInfo(system).path()));
    {
        QFile file(system);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[modes]\nexplain=true\n");
    }
    QCOMPARE(modes::remembered(), (modes::Modes{false, true})); // the machine's

    form->setQuestionsMode(true); // as the command line does: not remembered
    QCOMPARE(modes::remembered(), (modes::Modes{false, true}));
    form->setQuestionsMode(false);
    form->questionsItem->trigger();
    QVERIFY(form->questionsMode());
    QCOMPARE(modes::remembered(), (modes::Modes{true, true}));

    // The next start, as main() makes it.
    const auto restart = [this] {
        const modes::Modes chosen = modes::fromCommandLine({u"if-demo"_s}, modes::remembered());
        form = std::make_unique<TForm1>();
        form->setQuestionsMode(chosen.questions);
        form->setExplainMode(chosen.explain);
    };
    restart();
    QVERIFY(form->questionsMode() && form->explainMode());
    QVERIFY(form->questionsItem->isChecked() && form->explainItem->isChecked());
    QCOMPARE(form->height(), 541 + layout::StripHeight);

    form->explainItem->trigger(); // off, over the machine's choice
    form->questionsItem->trigger();
    restart();
    QVERIFY(!form->questionsMode() && !form->explainMode());
    QCOMPARE(form->height(), 541);
    QFile::remove(system);
    QFile::remove(file(QSettings::UserScope));
}

void QuestionsTest::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("remembered"); // questions remembered on
    QTest::addColumn<bool>("questions");
    QTest::addColumn<bool>("explain");
    QTest::addColumn<bool>("warned");

    QTest::newRow("none") << QStringList{} << false << false << false << false;
    QTest::newRow("--questions") << QStringList{u"--questions"_s} << false << true << false << false;
    QTest::newRow("--explain") << QStringList{u"--explain"_s} << false << false << true << false;
    QTest::newRow("both") << QStringList{u"--explain"_s, u"--questions"_s} << false << true << true << false;
    QTest::newRow("remembered, none given") << QStringList{} << true << true << false << false;
    QTest::newRow("an unknown option, named, and the known ones taken")
        << QStringList{u"--bogus"_s, u"--explain"_s} << false << false << true << true;
    QTest::newRow("a file is left aside") << QStringList{u"program.pas"_s} << false << false << false << false;
}

void QuestionsTest::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, remembered);
    QFETCH(bool, questions);
    QFETCH(bool, explain);
    QFETCH(bool, warned);
    QString warning;
    const modes::Modes got =
        modes::fromCommandLine(QStringList{u"if-demo"_s} + arguments, {remembered, false}, &warning);
    QCOMPARE(got, (modes::Modes{questions, explain}));
    QCOMPARE(!warning.isEmpty(), warned);
    if (warned)
        QVERIFY2(warning.contains(u"bogus"_s), qPrintable(warning));
}

IFDEMO_WIDGET_TEST_MAIN(QuestionsTest)

#include "tst_questions.moc"
