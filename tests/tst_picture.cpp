// The program's own pictures read as what they are, without asking the image plugins: a
// program that only shows its own PNG and BMP files must not load a JPEG decoder to do so.

#include "platform/app_info.h"
#include "platform/picture.h"
#include "support/loaded_libraries.h"

#include <QGuiApplication>
#include <QTest>

using namespace Qt::StringLiterals;

class TestPicture : public QObject
{
    Q_OBJECT

private slots:
    void readsOwnPictures_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("size");
        for (int size : app_info::IconSizes)
            QTest::newRow(qPrintable(u"icon %1"_s.arg(size))) << u":/icons/if-demo-%1.bmp"_s.arg(size) << size;
        for (const QString &name : {u"start"_s, u"next"_s, u"stop"_s, u"auto"_s, u"pause"_s}) {
            QTest::newRow(qPrintable(name)) << u":/pictures/%1.bmp"_s.arg(name) << 24;
            QTest::newRow(qPrintable(name + u"@2x"_s)) << u":/pictures/%1@2x.bmp"_s.arg(name) << 48;
            // Drawn as the program is built, for every other scale the window is drawn at.
            for (int eighths = 9; eighths <= PictureEighthsUpTo; ++eighths)
                if (eighths != 16)
                    QTest::newRow(qPrintable(u"%1 at %2/8"_s.arg(name).arg(eighths)))
                        << u":/pictures/%1-%2.bmp"_s.arg(name).arg(3 * eighths) << 3 * eighths;
        }
    }

    void readsOwnPictures()
    {
        QFETCH(QString, file);
        QFETCH(int, size);
        const QImage image = readPicture(file);
        QVERIFY2(!image.isNull(), qPrintable(file));
        QCOMPARE(image.size(), QSize(size, size));
    }

    // The window's icon is the picture installed for the desktop, pixel for pixel.
    void iconIsTheInstalledOne_data()
    {
        QTest::addColumn<int>("size");
        for (int size : app_info::IconSizes)
            QTest::newRow(qPrintable(QString::number(size))) << size;
    }

    void iconIsTheInstalledOne()
    {
        QFETCH(int, size);
        const QImage own = readPicture(u":/icons/if-demo-%1.bmp"_s.arg(size));
        const QImage installed = readPicture(QStringLiteral(ICON_DIR) + u"/if-demo-%1.png"_s.arg(size));
        QVERIFY(!installed.isNull());
        QCOMPARE(own.format(), QImage::Format_ARGB32); // its alpha channel read as such
        QCOMPARE(own, installed.convertToFormat(QImage::Format_ARGB32));
    }

    void loadsNoImagePlugin()
    {
        for (const QString &file : {u":/icons/if-demo-48.bmp"_s, u":/pictures/start.bmp"_s})
            QVERIFY(!readPicture(file).isNull());
        const QStringList libraries = loadedLibraries();
        QVERIFY2(libraries.size() > 3, "the loaded libraries could not be listed");
        for (const QString &file : libraries)
            QVERIFY2(!file.contains(u"/imageformats/"_s), qPrintable(u"an image plugin was loaded: "_s + file));
    }
};

QTEST_MAIN(TestPicture)
#include "tst_picture.moc"
