// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/desktop/beeppath.h"

#include <QTest>

class BeepPathTest : public QObject {
    Q_OBJECT
private slots:
    void path_data();
    void path();
};

// In these rows the SoundTheme path is expected only on wayland, wayland-egl or linuxfb with
// libcanberra loaded, and not when the bell is offered from Qt 6.9 on; every other row expects Qt.
void BeepPathTest::path_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("qt");
    QTest::addColumn<bool>("systemBell"); // the compositor offers xdg_system_bell_v1
    QTest::addColumn<bool>("soundTheme"); // libcanberra loaded
    QTest::addColumn<BeepPath>("path");

    // Short names keep each row on one line.
    const auto qt = BeepPath::Qt;
    const auto theme = BeepPath::SoundTheme;
    QTest::addRow("X11, Qt 6.4") << "xcb"
                                 << "6.4.2" << false << true << qt;
    QTest::addRow("X11, Qt 6.4, no libcanberra") << "xcb"
                                                 << "6.4.2" << false << false << qt;
    QTest::addRow("XWayland, Qt 6.9") << "xcb"
                                      << "6.9.0" << true << true << qt;
    QTest::addRow("Windows") << "windows"
                             << "6.8.2" << false << false << qt;
    QTest::addRow("Windows, libcanberra somehow there") << "windows"
                                                        << "6.8.2" << false << true << qt;
    QTest::addRow("macOS") << "cocoa"
                           << "6.8.2" << false << true << qt;
    // On Wayland with Qt 6.4 and no bell offered, the sound theme is chosen whenever libcanberra
    // is loaded.
    QTest::addRow("Wayland, Qt 6.4") << "wayland"
                                     << "6.4.2" << false << true << theme;
    QTest::addRow("Wayland, Qt 6.8, bell offered") << "wayland"
                                                   << "6.8.2" << true << true << theme;
    // A bell offered with Qt 6.8.3 still leads to the sound theme; from 6.9.0 on, the same bell
    // leads to Qt.
    QTest::addRow("Wayland, Qt 6.8.3, bell offered") << "wayland"
                                                     << "6.8.3" << true << true << theme;
    QTest::addRow("Wayland, Qt 6.9, bell offered") << "wayland"
                                                   << "6.9.0" << true << true << qt;
    QTest::addRow("Wayland, Qt 6.11, bell offered") << "wayland"
                                                    << "6.11.0" << true << true << qt;
    // With Qt 7 and the bell offered, Qt is chosen even though libcanberra is not loaded.
    QTest::addRow("Wayland, Qt 7, bell offered") << "wayland"
                                                 << "7.0.0" << true << false << qt;
    QTest::addRow("Wayland, Qt 6.9, no bell") << "wayland"
                                              << "6.9.0" << false << true << theme;
    // Without libcanberra, Qt is chosen whatever the version or the bell.
    QTest::addRow("Wayland, Qt 6.4, no libcanberra") << "wayland"
                                                     << "6.4.2" << false << false << qt;
    QTest::addRow("Wayland, Qt 6.9, neither") << "wayland"
                                              << "6.9.0" << false << false << qt;
    QTest::addRow("wayland-egl, Qt 6.4") << "wayland-egl"
                                         << "6.4.2" << false << true << theme;
    QTest::addRow("wayland-egl, Qt 6.10, bell offered") << "wayland-egl"
                                                        << "6.10.1" << true << true << qt;
    QTest::addRow("Linux frame buffer") << "linuxfb"
                                        << "6.8.2" << false << true << theme;
    QTest::addRow("EGLFS, no libcanberra") << "eglfs"
                                           << "6.8.2" << false << false << qt;
    QTest::addRow("offscreen, nobody listens") << "offscreen"
                                               << "6.4.2" << false << true << qt;
    QTest::addRow("minimal, nobody listens") << "minimal"
                                             << "6.4.2" << false << true << qt;
}

// The version text is parsed with QVersionNumber::fromString, so "6.11.0" is read as newer than
// "6.9.0", not compared as a string.
void BeepPathTest::path()
{
    QFETCH(QString, platform);
    QFETCH(QString, qt);
    QFETCH(bool, systemBell);
    QFETCH(bool, soundTheme);
    QFETCH(BeepPath, path);
    QCOMPARE(
        chooseBeepPath(platform, QVersionNumber::fromString(qt), systemBell, soundTheme), path);
}

// chooseBeepPath is given the platform name as text, so no display is needed to run these rows.
QTEST_GUILESS_MAIN(BeepPathTest)
#include "tst_beeppath.moc"
