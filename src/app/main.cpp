// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/desktop/endofprogram.h"
#include "gui/mainwindow.h"
#include "gui/startup.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    startUp(app);

    // Lat and Long live in the folder the program is started from.
    MainWindow window(QDir::currentPath());
    window.show();
    return endOfProgram(QApplication::exec());
}
