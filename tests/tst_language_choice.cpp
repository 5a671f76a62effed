// The choice of the window's language among those the program has, from the system's
// user-interface languages: the rule alone, on a table of what the systems give. That the
// window opens in the language so chosen from the locale it runs in is tst_language's.

#include "platform/language.h"
#include "support/program_texts.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

class LanguageChoiceTest : public QObject
{
    Q_OBJECT

private slots:
    void choose_data();
    void choose();
    void theProgramsOwn();
};

void LanguageChoiceTest::choose_data()
{
    // What QLocale::system().uiLanguages() gives, in order, for the system's settings, and the
    // choice among the languages of a program that has these catalogues: English, Portuguese
    // alone and Brazil's, Taiwan's Chinese.
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("C or C.UTF-8 names no language") << QStringList{u"C"_s} << u"ru"_s;
    QTest::newRow("none at all") << QStringList() << u"ru"_s;
    QTest::newRow("ru_RU.UTF-8") << QStringList{u"ru-RU"_s, u"ru-Cyrl-RU"_s, u"ru"_s} << u"ru"_s;
    QTest::newRow("de_DE.UTF-8: none the program has")
        << QStringList{u"de-DE"_s, u"de-Latn-DE"_s, u"de"_s} << u"ru"_s;
    QTest::newRow("LANGUAGE=de:en: the first it has")
        << QStringList{u"de"_s, u"de-Latn-DE"_s, u"de-DE"_s, u"en"_s, u"en-Latn-US"_s, u"en-US"_s} << u"en"_s;
    QTest::newRow("LC_ALL=en_GB.UTF-8: a country's English") << QStringList{u"en-GB"_s, u"en-Latn-GB"_s} << u"en"_s;
    QTest::newRow("LANGUAGE=uk:ru: Russian after one it has not")
        << QStringList{u"uk"_s, u"uk-Cyrl-UA"_s, u"uk-UA"_s, u"ru"_s, u"ru-Cyrl-RU"_s, u"ru-RU"_s} << u"ru"_s;
    QTest::newRow("English before Russian") << QStringList{u"en-US"_s, u"ru-RU"_s} << u"en"_s;
    QTest::newRow("Russian before English") << QStringList{u"ru"_s, u"en"_s} << u"ru"_s;
    QTest::newRow("pt_BR.UTF-8: the region's own catalogue")
        << QStringList{u"pt-BR"_s, u"pt-Latn-BR"_s, u"pt"_s} << u"pt_BR"_s;
    QTest::newRow("pt_PT.UTF-8: the language's, where its region has none")
        << QStringList{u"pt-PT"_s, u"pt-Latn-PT"_s, u"pt"_s} << u"pt"_s;
    QTest::newRow("LANGUAGE=pt: the language's, no region asked for") << QStringList{u"pt"_s} << u"pt"_s;
    QTest::newRow("LANGUAGE=pt_BR, as Qt gives it") << QStringList{u"pt_BR"_s} << u"pt_BR"_s;
    QTest::newRow("pt_BR.UTF-8 as written: the region before a dot") << QStringList{u"pt_BR.UTF-8"_s} << u"pt_BR"_s;
    QTest::newRow("pt_BR@euro as written: the region before a modifier") << QStringList{u"pt_BR@euro"_s} << u"pt_BR"_s;
    QTest::newRow("zh_TW.UTF-8: a region after a script")
        << QStringList{u"zh-TW"_s, u"zh-Hant-TW"_s, u"zh"_s} << u"zh_TW"_s;
    QTest::newRow("zh_CN.UTF-8: the region's language has no catalogue of its own")
        << QStringList{u"zh-CN"_s, u"zh-Hans-CN"_s, u"zh"_s} << u"ru"_s;
    QTest::newRow("LANGUAGE=zh_CN:en_GB: the next one it has") << QStringList{u"zh-CN"_s, u"en-GB"_s} << u"en"_s;
}

void LanguageChoiceTest::choose()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, chosen);
    const QStringList available{u"ru"_s, u"en"_s, u"pt"_s, u"pt_BR"_s, u"zh_TW"_s};
    QCOMPARE(language::choose(uiLanguages, available), chosen);
}

// The program's own: Russian first, in which the texts are written, then the catalogues.
void LanguageChoiceTest::theProgramsOwn()
{
    const QStringList own = language::available();
    QCOMPARE(own.value(0), language::Source);
    QCOMPARE(own.value(0), u"ru"_s);
    QCOMPARE(QSet(own.begin(), own.end()), QSet(Languages.begin(), Languages.end()));
    QCOMPARE(own.size(), Languages.size());
}

QTEST_GUILESS_MAIN(LanguageChoiceTest)

#include "tst_language_choice.moc"
