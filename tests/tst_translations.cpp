// The catalogues of the window's texts (translations/*.ts): each is up to date with the
// sources (lupdate, run on a copy, changes nothing: no text is missing, none is left over), and
// every text in it is translated, with the source's placeholders and the blanks
// at either end; where the language (the one the file is named after) is not written in Cyrillic, as QLocale
// knows its script, no Cyrillic letter is left. There is one catalogue for each language of the build's list.
// In the catalogue of a finished language (the build's list of them) every text is finished too;
// in one still in the making an unfinished text, which the window shows in Russian, is listed only.

#include "support/program_texts.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Sorted, so a translation may put its placeholders in another order: "%2 of %1" matches "%1: %2".
// Repeats are kept, so a text using %1 twice does not match one using it once.
QStringList placeholders(const QString &text)
{
    QStringList found;
    for (const QRegularExpressionMatch &m : QRegularExpression(u"%\\d+"_s).globalMatch(text))
        found << m.captured();
    found.sort();
    return found;
}

// The blanks a text begins and ends with.
QString ends(const QString &text)
{
    // The bar keeps the two ends apart: " a" gives " |" and "a " gives "| ". In a text of blanks
    // alone, head already covers everything, so the min leaves nothing for the tail and no blank
    // is counted twice.
    const qsizetype head = std::find_if_not(text.begin(), text.end(), [](QChar c) { return c.isSpace(); }) - text.begin();
    const qsizetype tail = std::find_if_not(text.rbegin(), text.rend(), [](QChar c) { return c.isSpace(); }) - text.rbegin();
    return text.left(head) + u'|' + text.right(std::min(tail, text.size() - head));
}

} // namespace

class TranslationsTest : public QObject
{
    Q_OBJECT

private slots:
    void catalogue_data()
    {
        QTest::addColumn<QString>("file");
        const QStringList files = QStringLiteral(CATALOGUES).split(u'|', Qt::SkipEmptyParts);
        QVERIFY(!files.isEmpty());
        // One for each language the program has but the source's, as the build lists them.
        QStringList names;
        for (const QString &file : files) {
            names << QFileInfo(file).completeBaseName().mid(QStringLiteral("if-demo_").size());
            QTest::newRow(qPrintable(QFileInfo(file).fileName())) << file;
        }
        QCOMPARE(u"ru,"_s + names.join(u','), QStringLiteral(IFDEMO_LANGUAGES));
        // A language said to be finished has its catalogue.
        for (const QString &finished : QStringLiteral(FINISHED_LANGUAGES).split(u'|', Qt::SkipEmptyParts))
            QVERIFY2(names.contains(finished), qPrintable(finished + u" is said to be finished, but has no catalogue"_s));
    }

    void catalogue()
    {
        QFETCH(QString, file);
        QFile original(file);
        QVERIFY2(original.open(QIODevice::ReadOnly), qPrintable(file));
        const QByteArray before = original.readAll();

        // lupdate, as the build runs it, on a copy.
        QTemporaryDir dir;
        const QString copy = dir.filePath(QFileInfo(file).fileName());
        QVERIFY(QFile::copy(file, copy));
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        QProcess lupdate;
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        lupdate.start(QStringLiteral(LUPDATE), QStringLiteral(LUPDATE_OPTIONS).split(u' ', Qt::SkipEmptyParts)
                                                    + QStringList{u"@"_s + QStringLiteral(SOURCES_LIST), u"-ts"_s, copy});
        QVERIFY(lupdate.waitForFinished(60000));
        QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());
        QFile updated(copy);
        QVERIFY(updated.open(QIODevice::ReadOnly));
        const QByteArray after = updated.readAll();

        QStringList faults;
        if (after != before)
            faults << u"it is not up to date with the sources: cmake --build build --target update_translations, "
                      "then translate what is new in Qt Linguist (docs/translating.md)"_s;

        // The catalogue's language is the one its name gives (if-demo_pt_BR.ts: pt_BR).
        const QString name = QFileInfo(file).completeBaseName().mid(QStringLiteral("if-demo_").size());
        // A language still in the making: what is left to translate is told, and is no fault.
        const bool finished = QStringLiteral(FINISHED_LANGUAGES).split(u'|').contains(name);
        QXmlStreamReader xml(after);
        QString language, context, source, translation, type;
        int messages = 0;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement()) {
                if (xml.name() == u"TS")
                    language = xml.attributes().value(QLatin1StringView("language")).toString();
                else if (xml.name() == u"name")
                    context = xml.readElementText();
                else if (xml.name() == u"source")
                    source = xml.readElementText();
                else if (xml.name() == u"translation") {
                    type = xml.attributes().value(QLatin1StringView("type")).toString();
                    translation = xml.readElementText();
                }
            } else if (xml.isEndElement() && xml.name() == u"message") {
                ++messages;
                const QString where = context + u": \""_s + source + u"\" "_s;
                if (type == u"unfinished" && !finished)
                    qInfo("%s: still to translate: %s", qPrintable(QFileInfo(file).fileName()), qPrintable(where + type));
                else if (!type.isEmpty())
                    faults << where + type;
                else if (translation.isEmpty())
                    faults << where + u"has no translation"_s;
                else if (placeholders(translation) != placeholders(source))
                    faults << where + u"has other placeholders in \""_s + translation + u'"';
                else if (ends(translation) != ends(source))
                    faults << where + u"begins or ends with other blanks in \""_s + translation + u'"';
                else if (QLocale(name).script() != QLocale::CyrillicScript && hasCyrillic(translation))
                    faults << where + u"is still Russian in \""_s + translation + u'"';
                source.clear();
                translation.clear();
                type.clear();
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        // Where the catalogue says its language, it is that one (lupdate of Qt 6.4 writes de_DE
        // for a new if-demo_de.ts, pt_BR for if-demo_pt_BR.ts; that of Qt 6.8 writes none).
        QVERIFY2(language.isEmpty()
                     || (QLocale(language).language() == QLocale(name).language() && (!name.contains(u'_') || language == name)),
                 qPrintable(u"the catalogue's language is "_s + language));
        QVERIFY(messages > 0);
        // Each on a line of its own: Qt Test would cut a long message.
        for (const QString &fault : std::as_const(faults))
            qWarning("%s: %s", qPrintable(QFileInfo(file).fileName()), qPrintable(fault));
        QVERIFY2(faults.isEmpty(), qPrintable(u"%1 fault(s) of %2 above"_s.arg(faults.size()).arg(file)));
    }
};

QTEST_GUILESS_MAIN(TranslationsTest)

#include "tst_translations.moc"
