// Desktops match the program's windows to its desktop entry by the name the program gives
// (QGuiApplication::desktopFileName), and software centres match its data to that entry.
// All three names must agree, and the Windows manifest names the same application; the
// version the program gives is the software centre's latest release and the manifest's.

#include "support/widget_test_main.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

class DesktopIdTest : public QObject
{
    Q_OBJECT

private slots:
    void namesAgree()
    {
        const QString id = QGuiApplication::desktopFileName();
        QVERIFY(!id.isEmpty());
        const QString dir = QStringLiteral(PACKAGING_DIR);
        QVERIFY2(QFile::exists(dir + u'/' + id + u".desktop"_s), qPrintable(id));

        QFile metainfo(dir + u'/' + id + u".metainfo.xml"_s);
        QVERIFY2(metainfo.open(QIODevice::ReadOnly), qPrintable(metainfo.fileName()));
        const QString xml = QString::fromUtf8(metainfo.readAll());
        QCOMPARE(QRegularExpression(u"<id>([^<]*)</id>"_s).match(xml).captured(1), id);
        QCOMPARE(QRegularExpression(u"<launchable type=\"desktop-id\">([^<]*)</launchable>"_s).match(xml).captured(1),
                 id + u".desktop"_s);

        const QString version = QCoreApplication::applicationVersion();
        QVERIFY(!version.isEmpty());
        QCOMPARE(QRegularExpression(u"<release version=\"([^\"]*)\""_s).match(xml).captured(1), version);

        QFile manifest(QStringLiteral(MANIFEST));
        QVERIFY2(manifest.open(QIODevice::ReadOnly), qPrintable(manifest.fileName()));
        const QRegularExpressionMatch assembly =
            QRegularExpression(u"<assemblyIdentity type=\"win32\" name=\"([^\"]*)\" version=\"([^\"]*)\""_s)
                .match(QString::fromUtf8(manifest.readAll()));
        QCOMPARE(assembly.captured(1), id);
        QCOMPARE(assembly.captured(2), version + u".0"_s);
    }
};

IFDEMO_WIDGET_TEST_MAIN(DesktopIdTest)

#include "tst_desktop_id.moc"
