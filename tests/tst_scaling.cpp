// The whole window drawn larger while the program runs (platform/scaling.h), on a real window
// system (Xvfb, or for the Windows build a Wine desktop): at each factor the native window is
// the designed one times the factor, every widget paints at that device pixel ratio, and a
// click where the user sees a button lands on it.

#include "platform/scaling.h"
#include "support/widget_test_main.h"
#include "window/Unit1.h"
#include "window/layout.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <QtGui/qpa/qplatformwindow.h>
#include <QtGui/qpa/qwindowsysteminterface.h>
#include <cmath>

using namespace Qt::StringLiterals;

class ScalingTest : public QObject
{
    Q_OBJECT

    // A click as the window system gives it: at the button's centre in native pixels.
    void nativeClick(QPushButton *button, double f)
    {
        QWindow *window = form->windowHandle();
        const QPointF local = QPointF(button->mapTo(form.get(), button->rect().center())) * f;
        const QPointF global = QPointF(window->handle()->geometry().topLeft()) + local;
        for (auto [type, buttons] : {std::pair{QEvent::MouseButtonPress, Qt::MouseButtons(Qt::LeftButton)},
                                     std::pair{QEvent::MouseButtonRelease, Qt::MouseButtons()}})
            QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
                window, local, global, buttons, Qt::LeftButton, type);
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(QGuiApplication::platformName() == u"xcb" || QGuiApplication::platformName() == u"windows",
                 "needs a real window system");
        QCOMPARE(scaling::factor(), 1.0);
        form = std::make_unique<TForm1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    void eachFactor_data()
    {
        QTest::addColumn<double>("f");
        for (double f : {1.25, 1.5, 1.75, 2.0, 1.0})
            QTest::addRow("%g", f) << f;
    }

    void eachFactor()
    {
        QFETCH(double, f);
        scaling::setFactor(f);
        QCOMPARE(scaling::factor(), f);
        QWindow *window = form->windowHandle();
        const QSize native(qRound(layout::ClientWidth * f), qRound(layout::ClientHeight * f));
        QTRY_COMPARE(window->handle()->geometry().size(), native);
        // The logical window and its limits stay as designed.
        QCOMPARE(form->size(), QSize(layout::ClientWidth, layout::ClientHeight));
        QCOMPARE(form->minimumSize(), form->size());
        QCOMPARE(window->devicePixelRatio(), f);
        for (QWidget *widget : {static_cast<QWidget *>(form.get()), static_cast<QWidget *>(form->bbStart),
                                static_cast<QWidget *>(form->mOut)})
            QCOMPARE(widget->devicePixelRatioF(), f);
        // A picture of the window has the native size: it is painted at the new ratio.
        QCOMPARE(form->grab().toImage().size(), native);

        // Clicks where the buttons are seen start a run and stop it.
        QSignalSpy started(form->bbStart, &QPushButton::clicked), stopped(form->bbStop, &QPushButton::clicked);
        nativeClick(form->bbStart, f);
        QCOMPARE(started.size(), 1);
        QVERIFY(form->bbStop->isEnabled());
        nativeClick(form->bbStop, f);
        QCOMPARE(stopped.size(), 1);
        QVERIFY(form->bbStart->isEnabled());
    }

    void sameFactorChangesNothing()
    {
        const QRect before = form->windowHandle()->handle()->geometry();
        scaling::setFactor(scaling::factor());
        scaling::setFactor(0); // no factor at all: ignored
        QCOMPARE(form->windowHandle()->handle()->geometry(), before);
    }

    void cleanupTestCase() { form.reset(); }

private:
    std::unique_ptr<TForm1> form;
};

IFDEMO_WIDGET_TEST_MAIN(ScalingTest)
#include "tst_scaling.moc"
