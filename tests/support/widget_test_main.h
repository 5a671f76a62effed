#pragma once
// The main of a test of the real window: the program's own application object, with its
// style, palette and faces, then the test object's functions. What the window stores (the
// zoom chosen last) is kept in a folder of the test's own, apart from the user's and from the
// other tests running beside it. On Windows the program keeps its settings in the registry,
// which every test of a run shares: there the tests keep them in files (Qt's ini format), the
// user's and the machine's both in the test's folder.

#include "platform/application.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// Settings of the test's own, in `folder`.
inline void keepSettingsIn(const QString &folder)
{
#ifdef Q_OS_WIN
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, folder + QStringLiteral("/machine"));
#else
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
#endif
}

#define IFDEMO_WIDGET_TEST_MAIN(TestObject)                                                        \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        const QTemporaryDir settings;                                                              \
        keepSettingsIn(settings.path());                                                           \
        Application app(argc, argv);                                                               \
        TestObject test;                                                                           \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
