// The language of the window: the one chosen at start from the locale that the test runs in
// (ctest runs it in one locale of each catalogue's language, and in locales whose language the
// program lacks); and each catalogue (translations/*.ts) shown as it reads: every text that it
// has finished in its translation, every one that it has left unfinished in Russian, in which
// the texts are written, as Qt shows a text that has no translation.

#include "platform/language.h"
#include "support/program_texts.h"
#include "support/snapshot.h"
#include "support/widget_test_main.h"
#include "support/window_driver.h"
#include "window/Unit1.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTabBar>
#include <QTest>
#include <QXmlStreamReader>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Every text the window shows or gives a screen reader, and its menu's items (support/snapshot.h).
QSet<QString> textSetOf(const TForm1 &f)
{
    const QStringList texts = textsOf(f);
    QSet<QString> set(texts.begin(), texts.end());
    set.remove(QString());
    return set;
}

struct Message
{
    QString source;
    QString translation; // empty where it is unfinished
};

// The catalogue's texts without a placeholder (those with one the window fills in).
QList<Message> messagesOf(const QString &file)
{
    QList<Message> messages;
    QFile ts(file);
    if (!ts.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&ts);
    Message m;
    bool finished = true;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"source") {
            m.source = xml.readElementText();
        } else if (xml.isStartElement() && xml.name() == u"translation") {
            finished = xml.attributes().value(QLatin1StringView("type")).isEmpty();
            m.translation = xml.readElementText();
        } else if (xml.isEndElement() && xml.name() == u"message") {
            if (!finished)
                m.translation.clear();
            if (!m.source.contains(u'%'))
                messages << m;
            m = {};
            finished = true;
        }
    }
    return messages;
}

} // namespace

class LanguageTest : public QObject
{
    Q_OBJECT

private slots:
    void chosenFromTheLocale()
    {
        QVERIFY2(Languages.contains(ExpectedLanguage), qPrintable(ExpectedLanguage));
        QCOMPARE(language::current(), ExpectedLanguage);
        // The window opens in it.
        if (ExpectedLanguage == language::Source || ExpectEnglish) {
            TForm1 form;
            QCOMPARE(form.windowTitle(), Title);
        }
    }

    void catalogueShown_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        const QStringList files = QStringLiteral(CATALOGUES).split(u'|', Qt::SkipEmptyParts);
        QCOMPARE(files.size(), Languages.size() - 1); // a catalogue for each language but the source's
        for (const QString &file : files) {
            const QString name = QFileInfo(file).completeBaseName().mid(QStringLiteral("if-demo_").size());
            QVERIFY2(Languages.contains(name), qPrintable(name));
            QTest::newRow(qPrintable(name)) << name << file;
        }
    }

    void catalogueShown()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        const QString started = language::current();
        const QList<Message> messages = messagesOf(file);
        QVERIFY2(!messages.isEmpty(), qPrintable(file));
        setLanguage(language::Source);
        TForm1 form;
        const QSet<QString> russian = textSetOf(form);
        setLanguage(name);
        const QSet<QString> shown = textSetOf(form);
        setLanguage(started);

        int seen = 0;
        for (const Message &m : messages) {
            if (!russian.contains(m.source))
                continue; // a text the window shows inside another one, or only in a dialog
            ++seen;
            const QString want = m.translation.isEmpty() ? m.source : m.translation;
            QVERIFY2(shown.contains(want), qPrintable(u"\"%1\" is not shown as \"%2\""_s.arg(m.source, want)));
            if (want != m.source && m.source != u"Русский")
                QVERIFY2(!shown.contains(m.source), qPrintable(u"\"%1\" is still shown"_s.arg(m.source)));
        }
        QVERIFY2(seen >= 10, qPrintable(u"only %1 of the catalogue's texts are in the window"_s.arg(seen)));
    }
};

IFDEMO_WIDGET_TEST_MAIN(LanguageTest)

#include "tst_language.moc"
