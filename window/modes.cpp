/*
 * Reads and stores the two modes through QSettings and lays the command line's options over a
 * given base. Each call builds its own settings object, and no state is kept here between calls.
 * What the options turn on is returned and not written back, so it lasts for one start.
 */
#include "modes.h"

#include "platform/app_info.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace modes {

QSettings settings()
{
    return QSettings(QSettings::defaultFormat(), QSettings::UserScope, QLatin1StringView(app_info::SettingsOrganization),
                     QLatin1StringView(app_info::SettingsApplication));
}

Modes remembered()
{
    const QSettings s = settings();
    return {s.value(QLatin1StringView(QuestionsKey), false).toBool(),
            s.value(QLatin1StringView(ExplainKey), false).toBool()};
}

void remember(const char *key, bool on)
{
    QSettings s = settings();
    s.setValue(QLatin1StringView(key), on);
}

Modes fromCommandLine(const QStringList &arguments, Modes base, QString *warning)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate("TForm1", "Условный оператор. Четное ли число?"));
    const QCommandLineOption questions(u"questions"_s, QCoreApplication::translate("TForm1", "Задавать вопросы"));
    const QCommandLineOption explain(u"explain"_s, QCoreApplication::translate("TForm1", "Объяснять шаги"));
    parser.addOption(questions);
    parser.addOption(explain);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    // parse() returns false on an unknown option, where process() would end the program; the
    // options it did recognise still count below.
    const bool understood = parser.parse(arguments);
    if (!understood && warning)
        *warning = parser.errorText();
    if (understood && parser.isSet(help))
        parser.showHelp(); // ends the program
    if (understood && parser.isSet(version))
        parser.showVersion();
    // An option can only add: a base with questions on and the argument --explain gives both on.
    base.questions = base.questions || parser.isSet(questions);
    base.explain = base.explain || parser.isSet(explain);
    return base;
}

} // namespace modes
