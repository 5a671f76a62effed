// The window on a real X server: screenshots of the start, of the test of x for an even and an
// odd number, of the open dialog, of the copy tab, and with questions and explanations on of
// the question before the if and of the explanation's strip after it, each equal to its reference picture (support/
// reference_picture.h) and written to the build's screenshots folder for review. ctest runs it
// in several locales: the window is in the language that the locale asks for, and its pictures
// are <name>.png in Russian, <name>-<language>.png in another language.

#include "platform/language.h"
#include "support/dialog_driver.h"
#include "support/program_texts.h"
#include "support/reference_picture.h"
#include "support/widget_test_main.h"
#include "window/Unit1.h"
#include "window/layout.h"
#include "window/question_dialog.h"
#include "window/page_control.h"
#include "window/panel.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <memory>

using namespace Qt::StringLiterals;

class ScreenshotTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(QGuiApplication::platformName() == u"xcb", "needs a real X server");
        QVERIFY(QDir().mkpath(QStringLiteral(SCREENSHOT_DIR)));
        // The text cursor of the dialog's field stays drawn, whenever the screenshot is taken.
        QApplication::setCursorFlashTime(0);
        // The language was chosen at start, from the locale the test runs in.
        QCOMPARE(language::current(), ExpectedLanguage);
    }

    void init()
    {
        form = std::make_unique<TForm1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    void cleanup() { form.reset(); }

    void start()
    {
        QCOMPARE(form->windowHandle()->geometry().size(), QSize(906, 541));
        QCOMPARE(form->windowHandle()->minimumSize(), QSize(906, 541));
        QCOMPARE(form->windowHandle()->maximumSize(), QSize(906, 541));
        IFDEMO_COMPARE_REFERENCE(shoot(), pictureName(u"start"_s));
    }

    void testOfX_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::newRow("even") << u"4"_s << u"step2-even"_s;
        QTest::newRow("odd") << u"-3"_s << u"step2-odd"_s;
    }

    void testOfX()
    {
        QFETCH(QString, typed);
        QFETCH(QString, name);
        QTest::mouseClick(form->bbStart, Qt::LeftButton);
        {
            DialogDriver driver({typed});
            QTest::mouseClick(form->bbNext, Qt::LeftButton);
            QVERIFY(driver.answered(*form));
            QVERIFY(driver.done());
        }
        QTest::mouseClick(form->bbNext, Qt::LeftButton);
        QCOMPARE(form->nextStep(), typed == u"4" ? 10 : 20);
        const QImage shot = shoot();
        // The highlight on line 6 is painted: yellow at the right end of its row.
        const QPoint row6 = form->ACodeString[5]->mapTo(form.get(), QPoint(form->ACodeString[5]->width() - 3, 3));
        QCOMPARE(shot.pixelColor(row6 * shot.devicePixelRatio()), QColor(255, 255, 0));
        IFDEMO_COMPARE_REFERENCE(shot, pictureName(name));
    }

    void dialogOpen()
    {
        QTest::mouseClick(form->bbStart, Qt::LeftButton);
        QImage shot;
        QSize dialogSize;
        DialogDriver driver({u"12"_s});
        driver.onOpen = [&](QInputDialog *dialog) {
            QTest::keyClicks(dialog->findChild<QLineEdit *>(), u"12"_s);
            if (QTest::qWaitForWindowExposed(dialog)) {
                QTest::qWait(100);
                dialogSize = dialog->size();
                shot = shoot();
            }
        };
        QTest::mouseClick(form->bbNext, Qt::LeftButton);
        QVERIFY(driver.answered(*form));
        QVERIFY(driver.done());
        QVERIFY(!shot.isNull());
        QVERIFY(dialogSize.width() > 150);
        IFDEMO_COMPARE_REFERENCE(shot, pictureName(u"dialog"_s));
    }

    // The copy tab as Ctrl+Tab opens it: the program's text, both scroll bars, the caret.
    void copyTab()
    {
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(form->PageControl1->currentIndex(), 1);
        IFDEMO_COMPARE_REFERENCE(shoot(), pictureName(u"copy"_s));
    }

    // With questions and explanations on, x = -3: the question before the if, then the strip
    // after it, answered «Обе строки» (which names what the learner took the if for).
    void questionAndStrip()
    {
        form->setQuestionsMode(true);
        form->setExplainMode(true);
        QTRY_COMPARE(form->windowHandle()->geometry().size(), QSize(906, 541 + layout::StripHeight));
        QTest::mouseClick(form->bbStart, Qt::LeftButton);
        {
            DialogDriver driver({u"-3"_s});
            QTest::mouseClick(form->bbNext, Qt::LeftButton);
            QVERIFY(driver.answered(*form));
        }
        QTest::mouseClick(form->bbNext, Qt::LeftButton);
        QWidget *question = nullptr;
        QTRY_VERIFY((question = QApplication::activeModalWidget())
                    && question->objectName() == QLatin1StringView(QuestionDialogName));
        QVERIFY(QTest::qWaitForWindowExposed(question));
        QTest::qWait(100);
        IFDEMO_COMPARE_REFERENCE(shoot(), pictureName(u"question"_s));
        QTest::keyClick(question->focusWidget(), Qt::Key_3);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(form->nextStep(), 20);
        IFDEMO_COMPARE_REFERENCE(shoot(), pictureName(u"explained"_s));
    }

private:
    static QString pictureName(const QString &name)
    {
        return ExpectedLanguage == language::Source ? name : name + u'-' + ExpectedLanguage;
    }

    // What the X server shows where the window is, dialogs on top included.
    QImage shoot()
    {
        QTest::qWait(50);
        const QRect r = form->frameGeometry();
        return form->screen()->grabWindow(0, r.x(), r.y(), r.width(), r.height()).toImage();
    }

    std::unique_ptr<TForm1> form;
};

IFDEMO_WIDGET_TEST_MAIN(ScreenshotTest)

#include "tst_screenshots.moc"
