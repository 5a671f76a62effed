// Desktops match the program's windows to its desktop entry by the name the program gives
// (QGuiApplication::desktopFileName), and software centres match its data to that entry.
// All three names must agree.

#include "platform/application.h"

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
    }
};

int main(int argc, char **argv)
{
    Application app(argc, argv);
    DesktopIdTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_desktop_id.moc"
