// The window on a high-density screen or a projector (QT_SCALE_FACTOR 1.5 or 2, on a real X
// server): the same layout in logical pixels, painted that many times larger, and button
// pictures and icon drawn from their large versions instead of blown up; the whole window
// equal to its reference picture at that scale (support/reference_picture.h).

#include "platform/app_info.h"
#include "support/reference_picture.h"
#include "support/widget_test_main.h"
#include "window/Unit1.h"
#include "window/panel.h"

#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The device pixels wholly inside logical pixel `p` of the window at ratio `dpr`: they take
// that pixel's colour whatever the rounding at a fractional ratio.
QRect core(QPoint p, qreal dpr)
{
    const int x0 = int(std::ceil(p.x() * dpr)), y0 = int(std::ceil(p.y() * dpr));
    const int x1 = int(std::floor((p.x() + 1) * dpr)) - 1, y1 = int(std::floor((p.y() + 1) * dpr)) - 1;
    return QRect(QPoint(x0, y0), QPoint(x1, y1));
}

// The box around every pixel of `image` within `area` that differs from `ground`.
QRect inkBox(const QImage &image, QRect area, QRgb ground)
{
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != (ground & 0xFFFFFF))
                box |= QRect(x, y, 1, 1);
    return box;
}

QRect scaled(QRect r, qreal dpr)
{
    return QRect(QPoint(int(std::floor(r.left() * dpr)), int(std::floor(r.top() * dpr))),
                 QPoint(int(std::ceil((r.right() + 1) * dpr)) - 1, int(std::ceil((r.bottom() + 1) * dpr)) - 1));
}

} // namespace

class HiDpiTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(QGuiApplication::platformName() == u"xcb", "needs a real X server");
        bool ok = false;
        ratio = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
        QVERIFY2(ok && ratio > 1, "run with QT_SCALE_FACTOR set to the ratio under test");
        form = std::make_unique<TForm1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QCOMPARE(form->devicePixelRatio(), ratio);
        // The whole window must fit the screen, or the X server clips what it shows.
        QVERIFY(form->screen()->geometry().contains(form->frameGeometry()));
    }

    void cleanupTestCase() { form.reset(); }

    // The window paints its full design at the ratio, as its reference picture shows it.
    void screenshot()
    {
        const QImage shot = form->grab().toImage();
        QCOMPARE(shot.size(), (QSizeF(906, 541) * ratio).toSize());
        QCOMPARE(form->size(), QSize(906, 541));
        IFDEMO_COMPARE_REFERENCE(shot, u"scale-%1"_s.arg(ratio));
    }

    void logicalGeometry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry"); // within the window
        const QPoint page = form->TabSheet1->mapTo(form.get(), QPoint(0, 0));
        QTest::newRow("page control") << u"PageControl1"_s << QRect(0, 0, 906, 541);
        QTest::newRow("task bar") << u"Panel7"_s << QRect(page + QPoint(0, 0), QSize(898, 27));
        QTest::newRow("listing") << u"CodePanel"_s << QRect(page + QPoint(46, 28), QSize(434, 442));
        QTest::newRow("memory cell") << u"z_x"_s << QRect(page + QPoint(481 + 142, 27 + 71), QSize(134, 81));
        QTest::newRow("screen") << u"mOut"_s << QRect(page + QPoint(481 + 1, 27 + 177 + 25), QSize(415, 241));
        QTest::newRow("Start") << u"bbStart"_s << QRect(page + QPoint(0, 472), QSize(81, 40));
        QTest::newRow("Pause") << u"bbPauseAuto"_s << QRect(page + QPoint(330, 472), QSize(81, 40));
        QTest::newRow("credit") << u"Label9"_s << QRect(page + QPoint(715, 496), QSize(180, 13));
    }

    // Scaling moves nothing: every control keeps its designed place in logical pixels.
    void logicalGeometry()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        const auto *w = form->findChild<QWidget *>(name);
        QVERIFY2(w, qPrintable(name));
        QCOMPARE(QRect(w->mapTo(form.get(), QPoint(0, 0)), w->size()), geometry);
    }

    void paintedScaled_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("point"); // logical, within the control
        QTest::addColumn<QColor>("color");
        const QColor white(255, 255, 255), cream(255, 251, 240);
        const QColor face = form->palette().color(QPalette::Window);
        // The listing's last white column, and the dark bevel of its frame right of it.
        QTest::newRow("listing right edge") << u"CodePanel"_s << QPoint(433, 300) << white;
        QTest::newRow("bevel right of listing") << u"CodePanel"_s << QPoint(434, 300)
                                                << form->Panel8->palette().color(QPalette::Dark);
        QTest::newRow("screen") << u"mOut"_s << QPoint(200, 200) << cream;
        QTest::newRow("face left of memory cell") << u"z_x"_s << QPoint(-1, 40) << face;
        QTest::newRow("memory cell") << u"z_x"_s << QPoint(6, 40) << form->z_x->palette().color(QPalette::Window);
    }

    // Each logical pixel is painted as a full block of device pixels in its colour, so edges
    // sit exactly at their logical place times the ratio.
    void paintedScaled()
    {
        QFETCH(QString, name);
        QFETCH(QPoint, point);
        QFETCH(QColor, color);
        const auto *w = form->findChild<QWidget *>(name);
        QVERIFY2(w, qPrintable(name));
        const QImage shot = form->grab().toImage();
        const QRect block = core(w->mapTo(form.get(), point), ratio);
        for (QPoint p : {block.topLeft(), block.bottomRight()})
            QCOMPARE(shot.pixelColor(p).rgb(), color.rgb());
    }

    // Text grows with the layout: the listing's ink at the ratio covers the box that it covers
    // at 1:1, times the ratio, to the device pixel. Text drawn at a fixed device size, or
    // placed apart from its control, would not.
    void textScales()
    {
        const QRect listing(form->CodePanel->mapTo(form.get(), QPoint(0, 0)), form->CodePanel->size());
        QImage plain(form->size(), QImage::Format_RGB32);
        plain.setDevicePixelRatio(1);
        form->render(&plain);
        const QImage shot = form->grab().toImage();
        const QRect ink1 = inkBox(plain, listing, qRgb(255, 255, 255));
        const QRect inkN = inkBox(shot, scaled(listing, ratio), qRgb(255, 255, 255));
        QVERIFY(!ink1.isEmpty());
        const QRect expected = scaled(ink1, ratio);
        const int slack = int(std::ceil(ratio));
        for (auto [got, want] : {std::pair{inkN.left(), expected.left()}, std::pair{inkN.top(), expected.top()},
                                 std::pair{inkN.right(), expected.right()}, std::pair{inkN.bottom(), expected.bottom()}})
            QVERIFY2(std::abs(got - want) <= slack,
                     qPrintable(u"ink %1 at ratio, %2 expected"_s.arg(got).arg(want)));
    }

    void buttonPictures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("picture");
        QTest::newRow("Start") << u"bbStart"_s << u"start"_s;
        QTest::newRow("Next") << u"bbNext"_s << u"next"_s;
        QTest::newRow("Stop") << u"bbStop"_s << u"stop"_s;
        QTest::newRow("Auto") << u"bbAuto"_s << u"auto"_s;
        QTest::newRow("Pause") << u"bbPauseAuto"_s << u"pause"_s;
    }

    // The 24-pixel picture slot is filled from the drawing made for that many pixels (the
    // 48-pixel one at 2, one drawn as the program was built between), its magenta ground clear.
    void buttonPictures()
    {
        QFETCH(QString, name);
        QFETCH(QString, picture);
        const auto *button = form->findChild<QPushButton *>(name);
        QVERIFY2(button, qPrintable(name));
        QCOMPARE(button->iconSize(), QSize(24, 24));
        const QImage large(u":/pictures/"_s + picture + u"@2x.bmp"_s);
        QCOMPARE(large.size(), QSize(48, 48));

        const QImage drawn = button->icon().pixmap(button->iconSize(), ratio).toImage()
                                 .convertToFormat(QImage::Format_ARGB32);
        const int side = int(std::ceil(24 * ratio));
        QCOMPARE(drawn.size(), QSize(side, side));
        // Outside the disc: the key colour, made transparent.
        for (QPoint corner : {QPoint(0, 0), QPoint(side - 1, 0), QPoint(0, side - 1), QPoint(side - 1, side - 1)})
            QCOMPARE(qAlpha(drawn.pixel(corner)), 0);
        const QImage expected = (ratio == 2 ? large : QImage(u":/pictures/%1-%2.bmp"_s.arg(picture).arg(side)))
                                    .convertToFormat(QImage::Format_RGB32);
        QCOMPARE(expected.size(), QSize(side, side));
        // Where the picture is opaque, it is the drawing of its size, pixel for pixel.
        int opaque = 0, same = 0;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                if (qAlpha(drawn.pixel(x, y)) == 255) {
                    ++opaque;
                    same += (drawn.pixel(x, y) & 0xFFFFFF) == (expected.pixel(x, y) & 0xFFFFFF);
                }
        QVERIFY(opaque > side * side / 2);
        QCOMPARE(same, opaque);
    }

    // The window icon holds the six drawings, each at its own size.
    void windowIconSizes()
    {
        QList<QSize> sizes;
        for (int side : app_info::IconSizes)
            sizes << QSize(side, side);
        const QIcon icon = form->windowIcon();
        QCOMPARE(icon.availableSizes(), sizes);
        for (int side : app_info::IconSizes) {
            const auto format = QImage::Format_ARGB32_Premultiplied;
            const QImage drawn = icon.pixmap(QSize(side, side), 1.0).toImage().convertToFormat(format);
            const QImage file = QImage(u":/icons/if-demo-%1.bmp"_s.arg(side)).convertToFormat(format);
            QVERIFY2(drawn == file, qPrintable(u"the %1-pixel icon"_s.arg(side)));
        }
    }

    // The window icon at the ratio is the drawing made for that many pixels, not a blow-up.
    void windowIcon()
    {
        const int side = int(std::ceil(32 * ratio));
        const QImage drawn = form->windowIcon().pixmap(QSize(32, 32), ratio).toImage()
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(drawn.size(), QSize(side, side));
        if (ratio == 2) {
            const QImage file = QImage(u":/icons/if-demo-64.bmp"_s).convertToFormat(QImage::Format_ARGB32_Premultiplied);
            int differing = 0;
            for (int y = 0; y < side; ++y)
                for (int x = 0; x < side; ++x)
                    differing += drawn.pixel(x, y) != file.pixel(x, y);
            QCOMPARE(differing, 0);
        }
    }

private:
    qreal ratio = 1;
    std::unique_ptr<TForm1> form;
};

IFDEMO_WIDGET_TEST_MAIN(HiDpiTest)

#include "tst_hidpi.moc"
