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

// The language part of a BCP 47 name as QLocale gives it ("en-US" is "en"); empty for "C".
QString languageOf(const QString &uiLanguage)
{
    const QLocale locale(uiLanguage);
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
        return {};
    return QLocale::languageToCode(locale.language());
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
        if (const QString name = languageOf(uiLanguage); !name.isEmpty() && available.contains(name))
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
