// Ending the program while step 1's dialog is asking: the dialog goes with the window, is not
// asked again, and the program ends calmly.

#include "support/dialog_driver.h"
#include "support/watchdog.h"
#include "support/widget_test_main.h"
#include "platform/timer.h"
#include "window/Unit1.h"
#include "window/panel.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

class ClosingTest : public QObject
{
    Q_OBJECT

private slots:
    void endWhileDialogOpen_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("automatic");
        QTest::newRow("application quits, by hand") << u"quit"_s << false;
        QTest::newRow("application quits, automatic") << u"quit"_s << true;
        QTest::newRow("window closed, by hand") << u"close"_s << false;
        QTest::newRow("window closed, automatic") << u"close"_s << true;
        QTest::newRow("all windows closed") << u"closeAll"_s << false;
    }

    void endWhileDialogOpen()
    {
        QFETCH(QString, how);
        QFETCH(bool, automatic);

        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        DialogDriver driver(QStringList{}); // no answers: any dialog is recorded and rejected
        int dialogs = 0;
        driver.onOpen = [&](QInputDialog *) {
            if (++dialogs > 1)
                return; // shown again: the driver rejects it and the count tells
            if (how == u"quit")
                QCoreApplication::quit();
            else if (how == u"close")
                form.close();
            else
                QApplication::closeAllWindows();
        };

        QTimer::singleShot(0, &form, [&] {
            if (automatic) {
                QTest::mouseClick(form.bbAuto, Qt::LeftButton);
                form.Timer1Timer(); // the tick that opens the dialog
            } else {
                QTest::mouseClick(form.bbStart, Qt::LeftButton);
                QTest::mouseClick(form.bbNext, Qt::LeftButton);
            }
        });

        int status = -1;
        {
            Watchdog watchdog(10);
            status = QApplication::exec();
        }
        QCOMPARE(status, 0);
        QCOMPARE(dialogs, 1);
        QVERIFY(!form.isVisible());
        QVERIFY(!QApplication::activeModalWidget());
        // The step ended without touching the window: no value, the screen as it was.
        QCOMPARE(form.nextStep(), 1);
        QCOMPARE(form.z_x->caption()->text(), u"?!"_s);
        QVERIFY(!form.Timer1->isEnabled());
    }

    void closeInEveryMode_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("idle") << u"idle"_s;
        QTest::newRow("by hand") << u"hand"_s;
        QTest::newRow("automatic, timer on") << u"auto"_s;
    }

    void closeInEveryMode()
    {
        QFETCH(QString, mode);
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        if (mode == u"hand")
            QTest::mouseClick(form.bbStart, Qt::LeftButton);
        if (mode == u"auto")
            QTest::mouseClick(form.bbAuto, Qt::LeftButton);
        QCOMPARE(form.Timer1->isEnabled(), mode == u"auto");

        QTimer::singleShot(0, &form, [&] { form.close(); });
        int status = -1;
        {
            Watchdog watchdog(10);
            status = QApplication::exec();
        }
        QCOMPARE(status, 0);
        QVERIFY(!form.Timer1->isEnabled());
    }

    // The window destroyed while its dialog asks (it takes the dialog with it): nothing may
    // touch the destroyed window afterwards. AddressSanitizer catches a slip.
    void windowDestroyedWhileDialogOpen()
    {
        QPointer<TForm1> form = new TForm1;
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        QTest::mouseClick(form->bbStart, Qt::LeftButton);

        DialogDriver driver(QStringList{}); // no answers: any dialog is recorded and rejected
        int dialogs = 0;
        driver.onOpen = [&](QInputDialog *) {
            if (++dialogs == 1)
                delete form.data();
        };
        form->bbNext->click(); // opens the dialog, which the driver finds as the loop runs
        QTRY_VERIFY(!form);
        QTRY_VERIFY(!input::anyDialog()); // the deferred deletions done, no dialog is left

        QCOMPARE(dialogs, 1);
        QCOMPARE(driver.unexpected, 0);
        QVERIFY(!QApplication::activeModalWidget());
    }
};

IFDEMO_WIDGET_TEST_MAIN(ClosingTest)

#include "tst_closing.moc"
