#pragma once
// The main of a test of the real window: the program's own application object, with its
// style, palette and faces, then the test object's functions. What the window stores (the
// zoom chosen last) is kept in a folder of the test's own, apart from the user's and from the
// other tests running beside it.

#include "platform/application.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#define IFDEMO_WIDGET_TEST_MAIN(TestObject)                                                        \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        const QTemporaryDir settings;                                                              \
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());        \
        Application app(argc, argv);                                                               \
        TestObject test;                                                                           \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
