// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gui/applicationstyle.h"

#include <QApplication>
#include <QTest>

// The main of a test that builds the program's windows: the application as
// QTEST_MAIN makes it, then the program's style, as the program takes it once its
// application exists, so that every window and message box looks as a user sees
// it.
#define ZELMO_WIDGETS_TEST_MAIN(TestObject)                                                        \
    int main(int argc, char* argv[])                                                               \
    {                                                                                              \
        QApplication app(argc, argv);                                                              \
        QApplication::setAttribute(Qt::AA_Use96Dpi, true);                                         \
        useApplicationStyle();                                                                     \
        TestObject test;                                                                           \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
