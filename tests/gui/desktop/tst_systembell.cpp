// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/desktop/soundtheme.h"
#include "gui/desktop/systembell.h"
#include "gui/desktop/waylandglobals.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTest>

// The beep's path on the platform the test runs on: off screen (the default), on
// an X server, in a Wayland session (CMake starts the last two in real sessions).
// ZELMO_EXPECTED_BEEP_PATH names the path the session should take: "qt" or
// "soundtheme"; unset, Qt's.
class SystemBellTest : public QObject {
    Q_OBJECT
private slots:
    void pathIsTheSessionsOwn();
    void compositorIsAskedOnItsOwnConnection();
    void soundThemeLoadsWhereLibcanberraIsInstalled();
};

void SystemBellTest::pathIsTheSessionsOwn()
{
    const QByteArray expected = qgetenv("ZELMO_EXPECTED_BEEP_PATH");
    SystemBell bell;
    QCOMPARE(bell.path(), expected == "soundtheme" ? BeepPath::SoundTheme : BeepPath::Qt);
    // Chosen once: a second beep takes the same path without asking again.
    QCOMPARE(bell.path(), expected == "soundtheme" ? BeepPath::SoundTheme : BeepPath::Qt);
}

void SystemBellTest::compositorIsAskedOnItsOwnConnection()
{
    const QStringList globals = waylandGlobals();
    if (!QGuiApplication::platformName().startsWith(u"wayland")) {
        if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            QVERIFY2(globals.isEmpty(), qPrintable(globals.join(u' ')));
        return;
    }
    // What every desktop compositor offers, Qt's window among them.
    QVERIFY2(globals.contains(u"wl_compositor"), qPrintable(globals.join(u' ')));
    QVERIFY2(globals.contains(u"xdg_wm_base"), qPrintable(globals.join(u' ')));
    // ZELMO_SYSTEM_BELL: whether the session's compositor has the system bell.
    QCOMPARE(globals.contains(u"xdg_system_bell_v1"), qgetenv("ZELMO_SYSTEM_BELL") == "yes");
}

void SystemBellTest::soundThemeLoadsWhereLibcanberraIsInstalled()
{
    QLibrary canberra(QStringLiteral("canberra"), 0);
    const bool installed = canberra.load();
    const SoundTheme theme;
    QCOMPARE(theme.isLoaded(), installed);
}

QTEST_MAIN(SystemBellTest)
#include "tst_systembell.moc"
