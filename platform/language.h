#pragma once
// The language of the window's texts: Russian, the language they are written in, or one of the
// catalogues compiled into the program (translations/if-demo_<language>.ts, in the resources as
// :/i18n/if-demo_<language>.qm). Chosen at start from the system's languages; the window's
// context menu changes it while the program runs. Nothing is stored.

#include <QString>
#include <QStringList>

namespace language {

// The language the texts are written in, shown where the system asks for none the program has.
inline const QString Source = QStringLiteral("ru");

// The languages the program has: the source language first, then each catalogue's, by name.
QStringList available();

// The first of the system's user-interface languages, in their order (QLocale's
// uiLanguages(): "en-US", "de", "C" ...), that is one of available; the source language where
// none is ("C" names no language). A catalogue of a region (pt_BR) serves a system that asks
// for that region ("pt-BR"); one of the language alone (pt) serves every region of it that has
// no catalogue of its own ("pt-PT", "pt").
QString choose(const QStringList &uiLanguages, const QStringList &available);

// The system's choice (above), set as the program's language.
void setFromSystem();

// Installs the catalogue of the language (none for the source language). Qt then sends every
// widget a LanguageChange event, on which the window shows its texts in the new language.
void set(const QString &name);
QString current();

// The language's name in itself ("Русский", "English"), as its catalogue gives it.
QString nativeName(const QString &name);

} // namespace language
