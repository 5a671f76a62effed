// The whole window larger for a projector, on a real window system with a 1920×1080 screen
// (Xvfb, or for the Windows build a Wine desktop of that size): the window's zoom by its keys
// (1.25 to 2, back, remembered) and full screen by F11 or the menu's check item, left by Esc
// or F11. At each size the window is its reference picture, pixel for pixel: text drawn at
// that size and each button picture drawn for it, so a picture blown up from a smaller one
// fails. A run goes on through every change, its screen, highlight and focus as they were,
// and the window comes back to its place; a dialog open takes F11 and Esc first.

#include "platform/scaling.h"
#include "support/reference_picture.h"
#include "support/snapshot.h"
#include "support/widget_test_main.h"
#include "support/window_driver.h"
#include "window/Unit1.h"
#include "window/modes.h"
#include "window/page_control.h"
#include "window/panel.h"

#include <QLabel>

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QWindow>
#include <optional>
#include <QtGui/qpa/qplatformscreen.h>
#include <QtGui/qpa/qplatformwindow.h>

using namespace Qt::StringLiterals;

namespace {

QSettings stored()
{
    return modes::settings(); // the program's own, in Qt's test folders
}

QSize nativeSize(const TForm1 &f)
{
    return f.windowHandle()->handle()->geometry().size();
}

// The window as the screen shows it. On Windows the style draws the system theme's parts (the
// tabs, the page's frame) into a picture of a window drawn larger by another path than onto the
// window itself, and under Wine 10 that path keeps only their corners, though the window shows
// them whole: the screen's copy is what a learner sees. Elsewhere the two are the same pixels.
QImage onScreen(QWidget &window)
{
#ifdef Q_OS_WIN
    window.repaint(); // drawn and put on the screen now
    return window.screen()->grabWindow(window.winId()).toImage();
#else
    return window.grab().toImage();
#endif
}

// What a run shows, which no change of size may touch.
struct RunState
{
    int nextStep;
    QString screen;
    QWidget *focus; // the window's, whichever window is active
    int highlightedRows; // of the listing, by their yellow ground
    bool operator==(const RunState &) const = default;
};

// As a failed comparison names it.
char *toString(const RunState &s)
{
    return QTest::toString(QString(u"step %1, focus %2, %3 highlighted, screen [%4]"_s.arg(s.nextStep)
        .arg(s.focus ? s.focus->objectName() : u"(none)"_s).arg(s.highlightedRows).arg(s.screen)));
}

RunState runState(TForm1 &f)
{
    int highlighted = 0;
    for (QLabel *row : f.ACodeString)
        highlighted += row->palette().color(QPalette::Window) == QColor(Qt::yellow);
    return {f.nextStep(), f.mOut->toPlainText(), f.focusWidget(), highlighted};
}

} // namespace

class FullScreenTest : public QObject
{
    Q_OBJECT

    // Presses a key in the active window, then leaves it inactive as a window whose picture is
    // taken on a desktop with no window manager is (no caret drawn, which blinks).
    void press(QKeyCombination key)
    {
        QVERIFY(activated(*form));
        QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
        QVERIFY(activated(*other));
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(QGuiApplication::platformName() == u"xcb" || QGuiApplication::platformName() == u"windows",
                 "needs a real window system");
        stored().clear(); // in Qt's test folders (support/widget_test_main.h)
        steady.emplace(withoutFades());
        other = std::make_unique<QWidget>();
        other->setGeometry(0, 0, 50, 50);
        other->show();
        form = std::make_unique<TForm1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QCOMPARE(form->zoom(), 1.0);
    }

    void cleanupTestCase()
    {
        form.reset();
        stored().clear();
        steady.reset();
    }

    void zoomSteps_data()
    {
        QTest::addColumn<QKeyCombination>("key");
        QTest::addColumn<double>("zoom");
        QTest::newRow("Ctrl+plus") << (Qt::CTRL | Qt::Key_Plus) << 1.25;
        QTest::newRow("Ctrl+plus again") << (Qt::CTRL | Qt::Key_Plus) << 1.5;
        QTest::newRow("Ctrl+=, plus's key unshifted") << (Qt::CTRL | Qt::Key_Equal) << 1.75;
        // 2 would be 1812×1082, taller than the screen.
        QTest::newRow("Ctrl+plus at the largest that fits") << (Qt::CTRL | Qt::Key_Plus) << 1.75;
        QTest::newRow("Ctrl+minus") << (Qt::CTRL | Qt::Key_Minus) << 1.5;
        QTest::newRow("Ctrl+0") << (Qt::CTRL | Qt::Key_0) << 1.0;
        QTest::newRow("Ctrl+minus at the designed size") << (Qt::CTRL | Qt::Key_Minus) << 1.0;
    }

    // Each step draws the fixed window that much larger, as it would be had the program
    // started at that factor; the step is stored for the next start.
    void zoomSteps()
    {
        QFETCH(QKeyCombination, key);
        QFETCH(double, zoom);
        press(key);
        QCOMPARE(form->zoom(), zoom);
        QCOMPARE(scaling::factor(), zoom);
        QCOMPARE(stored().value(u"window/zoom"_s).toDouble(), zoom);
#ifdef Q_OS_WIN
        // Not in the registry, which every test of a run shares (support/widget_test_main.h).
        QVERIFY(!QSettings(QSettings::NativeFormat, QSettings::UserScope, stored().organizationName(),
                          stored().applicationName()).contains(u"window/zoom"_s));
#endif
        const QSize designed = QSize(layout::ClientWidth, layout::ClientHeight);
        QTRY_COMPARE(nativeSize(*form), (QSizeF(designed) * zoom).toSize());
        QCOMPARE(form->minimumSize(), designed);
        QCOMPARE(form->maximumSize(), designed);
        QVERIFY(form->screen()->availableGeometry().contains(form->frameGeometry()));
        const QImage shot = onScreen(*form);
        QCOMPARE(shot.size(), (QSizeF(designed) * zoom).toSize());
        if (zoom == 1.0)
            IFDEMO_COMPARE_REFERENCE(shot, u"start"_s);
        else
            IFDEMO_COMPARE_REFERENCE(shot, u"scale-%1"_s.arg(zoom));
    }

    // The step stored is the one a new window starts at; none stored, or an odd value, the
    // designed size.
    void zoomRemembered_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<double>("zoom");
        QTest::newRow("1.5") << QVariant(1.5) << 1.5;
        QTest::newRow("none") << QVariant() << 1.0;
        QTest::newRow("not a step") << QVariant(1.4) << 1.0;
        QTest::newRow("not a number") << QVariant(u"big"_s) << 1.0;
    }

    void zoomRemembered()
    {
        QFETCH(QVariant, value);
        QFETCH(double, zoom);
        form.reset();
        scaling::setFactor(1);
        if (value.isValid())
            stored().setValue(u"window/zoom"_s, value);
        else
            stored().remove(u"window/zoom"_s);
        form = std::make_unique<TForm1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QCOMPARE(form->zoom(), zoom);
        QTRY_COMPARE(nativeSize(*form), (QSizeF(QSize(layout::ClientWidth, layout::ClientHeight)) * zoom).toSize());
        QCOMPARE(stored().value(u"window/zoom"_s), value); // written only when the teacher zooms
    }

    void fullScreen_data()
    {
        QTest::addColumn<QString>("enter");
        QTest::addColumn<QString>("leave");
        QTest::newRow("F11, Esc") << u"F11"_s << u"Esc"_s;
        QTest::newRow("F11, F11") << u"F11"_s << u"F11"_s;
        QTest::newRow("the menu, its item again") << u"menu"_s << u"menu"_s;
    }

    // Full screen in the middle of a run: the designed window as large as the screen holds it
    // at an eighth of its size, centred on black, the run going on; and back as it was.
    void fullScreen()
    {
        QFETCH(QString, enter);
        QFETCH(QString, leave);
        freshWindow();
        TForm1 &f = *form;
        const QPoint place = f.pos();
        QVERIFY(stepByHand(f, 2, u"4"_s));
        f.bbNext->setFocus();
        const RunState before = runState(f);

        const auto change = [&](const QString &way) {
            if (way == u"menu") {
                QVERIFY(activated(f));
                QMenu *menu = openContextMenu(f, u"Shift+F10"_s, f.bbNext);
                QAction *item = menuItem(menu, u"fullScreen"_s);
                QVERIFY(item);
                QCOMPARE(item->isChecked(), f.isFullScreenShown());
                item->trigger();
                menu->hide();
                QVERIFY(activated(*other));
            } else {
                press(way == u"F11" ? QKeyCombination(Qt::Key_F11) : QKeyCombination(Qt::Key_Escape));
            }
        };
        change(enter);
        QVERIFY(f.isFullScreenShown());
        QVERIFY(f.fullScreenItem->isChecked());
        QVERIFY(f.windowState() & Qt::WindowFullScreen);
        const QRect screen = f.screen()->handle()->geometry(); // 1920×1080, in its pixels
        QTRY_COMPARE(f.windowHandle()->handle()->geometry(), screen);
        QCOMPARE(f.devicePixelRatio(), 1.875); // 15 eighths: 1699×1014 of 1920×1080
        QCOMPARE(f.size(), QSize(1024, 576));
        QCOMPARE(f.PageControl1->geometry(), QRect(QPoint(59, 17), QSize(layout::ClientWidth, layout::ClientHeight)));
        QCOMPARE(runState(f), before);
        IFDEMO_COMPARE_REFERENCE(onScreen(f), u"full-screen"_s);

        // The run goes on, clicked where it is seen.
        QTest::mouseClick(f.bbNext, Qt::LeftButton);
        QVERIFY(runState(f) != before);
        const RunState during = runState(f);

        change(leave);
        QVERIFY(!f.isFullScreenShown());
        QVERIFY(!f.fullScreenItem->isChecked());
        QVERIFY(!(f.windowState() & Qt::WindowFullScreen));
        QTRY_COMPARE(nativeSize(f), QSize(layout::ClientWidth, layout::ClientHeight));
        QCOMPARE(f.devicePixelRatio(), 1.0);
        QCOMPARE(f.minimumSize(), QSize(layout::ClientWidth, layout::ClientHeight));
        QCOMPARE(f.maximumSize(), QSize(layout::ClientWidth, layout::ClientHeight));
        QCOMPARE(f.pos(), place);
        QCOMPARE(f.PageControl1->pos(), QPoint(0, 0));
        QCOMPARE(runState(f), during);
        QVERIFY(!stored().contains(u"window/zoom"_s)); // full screen is not a zoom
    }

    // While the dialog asks, F11 and Esc are the dialog's: Esc cancels it (and step 1 asks
    // again, as always), F11 does nothing; the window stays full screen until they reach it.
    void dialogFirst()
    {
        freshWindow();
        TForm1 &f = *form;
        press(Qt::Key_F11);
        QVERIFY(f.isFullScreenShown());
        QList<bool> fullWhileAsked;
        DialogDriver driver({u"<cancel>"_s, u"7"_s});
        driver.onOpen = [&](QInputDialog *dialog) {
            QTest::keyClick(dialog, Qt::Key_F11);
            fullWhileAsked << f.isFullScreenShown();
        };
        QTest::mouseClick(f.bbStart, Qt::LeftButton);
        QTest::mouseClick(f.bbNext, Qt::LeftButton);
        QVERIFY(driver.answered(f));
        QVERIFY(driver.done());
        QCOMPARE(fullWhileAsked, (QList<bool>{true, true}));
        QVERIFY(f.isFullScreenShown());
        QCOMPARE(f.z_x->caption()->text(), u"7"_s);
        press(Qt::Key_Escape);
        QVERIFY(!f.isFullScreenShown());
        // At the designed size Esc is nobody's: pressed again, it changes nothing.
        press(Qt::Key_Escape);
        QVERIFY(!f.isFullScreenShown());
        QTRY_COMPARE(nativeSize(f), QSize(layout::ClientWidth, layout::ClientHeight));
    }

private:
    // A new window at the designed size, with no zoom stored, whatever the test before left.
    void freshWindow()
    {
        stored().remove(u"window/zoom"_s);
        form.reset();
        scaling::setFactor(1);
        form = std::make_unique<TForm1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    // Each picture of a button in one look: the Windows style would fade the one clicked last
    // from pressed to plain over the next frames, a grab catching a blend of the two.
    std::optional<decltype(withoutFades())> steady;
    std::unique_ptr<QWidget> other; // the window active while pictures are taken
    std::unique_ptr<TForm1> form;
};

IFDEMO_WIDGET_TEST_MAIN(FullScreenTest)
#include "tst_full_screen.moc"
