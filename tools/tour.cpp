// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

// A short tour of the real program for machines without a display: it types the
// Paris example as a person would, prints the results, and saves a picture of
// each window. Run it under a virtual X server; it ends by itself, and fails
// unless the program gave the example's known answer (165,98 and 33 in a French
// locale).
//
//   zelmo-tour [FOLDER]   the tour; the pictures go to FOLDER, the current folder by default
//   zelmo-tour --places   opens the main window as the program does, says where each of its
//                         named controls lies within the window, and ends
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

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// The tour's report, on the standard output.
QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

// The Windows style fades a button from one look to the next, over a quarter of a
// second when the desktop's theme gives no length, after each click and each time
// the pointer comes or goes. The fade's last frame is a picture of the button, and
// whether the button is drawn again once the fade is over depends on the order in
// which the events come: at a fractional scale that picture sits a pixel off at
// the button's edges. So the window is photographed drawn afresh, once every fade
// is well over, and not as the last frames happened to leave it.
constexpr int fadesOver = 600; // milliseconds
constexpr int onScreen = 200; // milliseconds for the window to reach the screen

bool save(QWidget* window, const QDir& folder, const QString& file)
{
    QTest::qWait(fadesOver);
    window->repaint();
    QTest::qWait(onScreen);
    const QString path = folder.absoluteFilePath(file);
    // What the screen shows: a widget painted into a picture at a fractional scale
    // loses the right and bottom edges of its fields, the window on screen does not.
    if (!window->screen()->grabWindow(window->winId()).save(path))
        return false;
    out() << "  " << path << Qt::endl;
    return true;
}

QAction* menuItem(QMainWindow& window, const char* name)
{
    return window.menuBar()->findChild<QAction*>(QLatin1String(name));
}

bool open(MainWindow& window)
{
    window.show();
    // A bare X server has no window manager to activate the window: ask for it.
    window.activateWindow();
    if (QTest::qWaitForWindowActive(&window))
        return true;
    out() << "The main window did not open." << Qt::endl;
    return false;
}

// The window's whole rectangle, frame and all, in the screen's pixels, placed where
// the top-left corner of its client area is 0, 0.
QRect framePixels(const MainWindow& window)
{
#ifdef Q_OS_WIN
    // Windows' own rectangle, the one Wine's X window covers. Qt's frame leaves out
    // the side and bottom borders, which Windows 10 keeps invisible; Wine draws
    // them, and a place measured from Qt's frame would miss by their width.
    const auto handle = reinterpret_cast<HWND>(window.winId());
    RECT frame {};
    POINT client {};
    if (!GetWindowRect(handle, &frame) || !ClientToScreen(handle, &client))
        return {};
    return { QPoint(frame.left - client.x, frame.top - client.y),
        QPoint(frame.right - client.x - 1, frame.bottom - client.y - 1) };
#else
    const qreal scale = window.devicePixelRatio();
    const QRect frame = window.frameGeometry().translated(-window.geometry().topLeft());
    return { QPoint(qRound(frame.left() * scale), qRound(frame.top() * scale)),
        QSize(qRound(frame.width() * scale), qRound(frame.height() * scale)) };
#endif
}

// For a script that drives the real program with the mouse: the window's name
// and the size of its whole rectangle in the screen's pixels, then each named
// control that shows, one a line: its name and its rectangle in those pixels from
// the top-left corner of the window's whole rectangle (left, top, width, height).
bool printPlaces(const MainWindow& window)
{
    const QRect frame = framePixels(window);
    if (frame.isEmpty()) {
        out() << "The window's rectangle is unknown." << Qt::endl;
        return false;
    }
    out() << window.objectName() << " 0 0 " << frame.width() << ' ' << frame.height() << Qt::endl;
    const qreal scale = window.devicePixelRatio();
    const auto pixels = [scale](int logical) { return qRound(logical * scale); };
    const auto children = window.findChildren<QWidget*>();
    for (const QWidget* child : children) {
        if (child->objectName().isEmpty() || !child->isVisibleTo(&window))
            continue;
        const QRect place(child->mapTo(&window, QPoint(0, 0)), child->size());
        out() << child->objectName() << ' ' << pixels(place.left()) - frame.left() << ' '
              << pixels(place.top()) - frame.top() << ' ' << pixels(place.width()) << ' '
              << pixels(place.height()) << Qt::endl;
    }
    return true;
}

}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    startUp(app);
    const QString argument = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();

    MainWindow window(QDir::currentPath());
    if (!open(window))
        return 1;
    if (argument == QLatin1String("--places"))
        return printPlaces(window) ? 0 : 1;
    const QDir folder(argument.isEmpty() ? QDir::currentPath() : argument);

    out() << ParisSession::title << Qt::endl;
    ParisSession::type(window, 50);

    const QString azimuth = window.text(Field::Azdg);
    const QString elevation = window.text(Field::Eldg);
    out() << "Azimut " << azimuth << ", Elévation " << elevation << Qt::endl;

    out() << "Screenshots:" << Qt::endl;
    bool saved = save(&window, folder, QStringLiteral("zelmo-main.png"));
    menuItem(window, "aid")->trigger();
    saved = save(window.helpWindow(), folder, QStringLiteral("zelmo-aide.png")) && saved;
    menuItem(window, "prop")->trigger();
    saved = save(window.aboutWindow(), folder, QStringLiteral("zelmo-info.png")) && saved;

    window.close();
    const bool expected
        = azimuth == ParisSession::azimuth() && elevation == ParisSession::elevation();
    if (!expected)
        out() << "Expected: Azimut " << ParisSession::azimuth() << ", Elévation "
              << ParisSession::elevation() << Qt::endl;
    return saved && expected ? 0 : 1;
}
