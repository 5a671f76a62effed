// The input dialog on a real X server, where the desktop's platform theme asks for pictures
// on dialog buttons: OK and Cancel are plain, the dialog keeps the desktop's default face,
// and a whole run loads no image plugin, since the program shows no picture but its own.

#include "support/dialog_driver.h"
#include "support/loaded_libraries.h"
#include "support/widget_test_main.h"
#include "window/Unit1.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

class DialogTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(QGuiApplication::platformName() == u"xcb", "needs a real X server");
    }

    void plainButtonsAndNoImagePlugin()
    {
        const QFont defaultFont = QApplication::font(); // the dialog's face, as the desktop gives it
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        // Each button of each dialog: its text, whether it is the default, whether it has a picture.
        QStringList buttons;
        bool sameFont = true;
        DialogDriver driver({u"abc"_s, u"<cancel>"_s, u"6"_s});
        driver.onOpen = [&](QInputDialog *dialog) {
            sameFont = sameFont && dialog->font() == defaultFont;
            QString row;
            if (auto *box = dialog->findChild<QDialogButtonBox *>())
                for (QAbstractButton *b : box->buttons()) {
                    auto *push = qobject_cast<QPushButton *>(b);
                    row += u"%1%2%3 "_s.arg(b->text(), push && push->isDefault() ? u" default"_s : QString(),
                                            b->icon().isNull() ? QString() : u" picture"_s);
                }
            buttons << row.trimmed();
        };
        QTest::mouseClick(form.bbStart, Qt::LeftButton);
        QTest::mouseClick(form.bbNext, Qt::LeftButton);
        QVERIFY(driver.answered(form));
        QVERIFY(driver.done());
        QCOMPARE(driver.unexpected, 0);
        for (int step = 0; step < 3; ++step) // the test, the verdict, Stop
            QTest::mouseClick(form.bbNext, Qt::LeftButton);
        QCOMPARE(form.nextStep(), 0);
        QVERIFY(form.bbStart->isEnabled());

        const QString plain = u"OK default Cancel"_s;
        QCOMPARE(buttons, (QStringList{plain, plain, plain}));
        QVERIFY(sameFont);

        const QStringList libraries = loadedLibraries();
        QVERIFY2(!libraries.isEmpty(), "the loaded libraries could not be listed");
        for (const QString &file : libraries) {
            QVERIFY2(!file.contains(u"/imageformats/"_s), qPrintable(u"an image plugin was loaded: "_s + file));
            QVERIFY2(!file.contains(u"libjpeg"_s), qPrintable(u"libjpeg was loaded: "_s + file));
        }
    }
};

IFDEMO_WIDGET_TEST_MAIN(DialogTest)

#include "tst_dialog.moc"
