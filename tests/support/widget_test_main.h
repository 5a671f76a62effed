#pragma once
// The main of a test of the real window: the program's own application object, with its
// style, palette and faces, then the test object's functions.

#include "platform/application.h"

#include <QTest>

#define IFDEMO_WIDGET_TEST_MAIN(TestObject)                                                        \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        Application app(argc, argv);                                                               \
        TestObject test;                                                                           \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
