// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

// A short tour of the real program for machines without a display: it types the
// Paris example as a person would, prints the results, and saves a picture of
// each window. Run it under a virtual X server; it ends by itself, and fails
// unless the program gave the example's known answer (165,98 and 33 in a French
// locale).
#include "gui/mainwindow.h"
#include "gui/startup.h"
#include "support/parissession.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QTextStream>

namespace {

QTextStream out(stdout);

bool save(QWidget* window, const QDir& folder, const QString& file)
{
    QTest::qWait(200);
    const QString path = folder.absoluteFilePath(file);
    // What the screen shows: a widget painted into a picture at a fractional scale
    // loses the right and bottom edges of its fields, the window on screen does not.
    if (!window->screen()->grabWindow(window->winId()).save(path))
        return false;
    out << "  " << path << Qt::endl;
    return true;
}

QAction* menuItem(QMainWindow& window, const char* name)
{
    return window.menuBar()->findChild<QAction*>(QLatin1String(name));
}

}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    startUp(app);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());

    MainWindow window(QDir::currentPath());
    window.show();
    // A bare X server has no window manager to activate the window: ask for it.
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) {
        out << "The main window did not open." << Qt::endl;
        return 1;
    }

    out << ParisSession::title << Qt::endl;
    ParisSession::type(window, 50);

    const QString azimuth = window.text(Field::Azdg);
    const QString elevation = window.text(Field::Eldg);
    out << "Azimut " << azimuth << ", Elévation " << elevation << Qt::endl;

    out << "Screenshots:" << Qt::endl;
    bool saved = save(&window, folder, QStringLiteral("zelmo-main.png"));
    menuItem(window, "aid")->trigger();
    saved = save(window.helpWindow(), folder, QStringLiteral("zelmo-aide.png")) && saved;
    menuItem(window, "prop")->trigger();
    saved = save(window.aboutWindow(), folder, QStringLiteral("zelmo-info.png")) && saved;

    window.close();
    const bool expected
        = azimuth == ParisSession::azimuth() && elevation == ParisSession::elevation();
    if (!expected)
        out << "Expected: Azimut " << ParisSession::azimuth() << ", Elévation "
            << ParisSession::elevation() << Qt::endl;
    return saved && expected ? 0 : 1;
}
