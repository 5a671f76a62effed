#include "language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace {

const QString Folder = u":/i18n"_s;
const QString Prefix = u"if-demo_"_s;

// Each catalogue names its own language by this text: a language's name, the source
// language's in the source, and each other's in its own catalogue.
const char *const NameContext = "Language";
//: The name of the catalogue's own language, in that language: the context menu lists it.
const char *const SourceName = QT_TRANSLATE_NOOP("Language", "Русский");

QTranslator *installed = nullptr; // owned by the application
QString chosen = language::Source;

QString catalogue(const QString &name)
{
    return Folder + u'/' + Prefix + name + u".qm"_s;
}

// The catalogue's names of a BCP 47 name as QLocale gives it: the language with the region it
// names ("pt-BR" is "pt_BR", "zh-Hant-TW" "zh_TW"), then the language alone ("pt"); none for "C".
QStringList namesOf(const QString &uiLanguage)
{
    const QLocale locale(uiLanguage);
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
        return {};
    const QString bare = QLocale::languageToCode(locale.language());
    // QLocale fills in a region where the name gives none ("pt" is Brazil's): only a region
    // the name itself gives counts, two letters or three digits after the language. The name's
    // parts are cut at each of - _ . @ by hand: a regular expression is compiled and run by
    // an interpreter in the browser, where this runs before the window is built.
    QString separated = uiLanguage;
    for (QChar &c : separated)
        if (c == u'_' || c == u'.' || c == u'@')
            c = u'-';
    const QStringList parts = separated.split(u'-');
    for (qsizetype i = 1; i < parts.size(); ++i)
        if (const QString &part = parts[i]; (part.size() == 2 && part.front().isLetter())
                                            || (part.size() == 3 && part.front().isDigit()))
            return {bare + u'_' + part.toUpper(), bare};
    return {bare};
}

} // namespace

namespace language {

QStringList available()
{
    QStringList names{Source};
    // Compared by hand: a name filter would compile a regular expression, which is the larger
    // part of this in the browser.
    const QStringList files = QDir(Folder).entryList(QDir::Files, QDir::Name);
    for (const QString &file : files)
        if (file.startsWith(Prefix) && file.endsWith(u".qm"_s))
            names << file.mid(Prefix.size(), file.size() - Prefix.size() - 3);
    return names;
}

QString choose(const QStringList &uiLanguages, const QStringList &available)
{
    for (const QString &uiLanguage : uiLanguages)
        for (const QString &name : namesOf(uiLanguage))
            if (available.contains(name))
                return name;
    return Source;
}

void setFromSystem()
{
    set(choose(QLocale::system().uiLanguages(), available()));
}

void set(const QString &name)
{
    if (name == chosen)
        return;
    QTranslator *translator = nullptr;
    if (name != Source) {
        translator = new QTranslator(QCoreApplication::instance());
        if (!translator->load(catalogue(name))) {
            delete translator;
            return;
        }
    }
    // Each of these posts the top-level widgets a LanguageChange event.
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    installed = translator;
    if (translator)
        QCoreApplication::installTranslator(translator);
    chosen = name;
}

QString current()
{
    return chosen;
}

QString nativeName(const QString &name)
{
    if (name == Source)
        return QString::fromUtf8(SourceName);
    QTranslator translator;
    if (!translator.load(catalogue(name)))
        return name;
    return translator.translate(NameContext, SourceName);
}

} // namespace language
