// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

// What this works around, and when it goes: systembell.h.

#include "gui/desktop/systembell.h"

#include "gui/desktop/soundtheme.h"
#include "gui/desktop/waylandglobals.h"

#include <QApplication>
#include <QLibraryInfo>

SystemBell::SystemBell() = default;
SystemBell::~SystemBell() = default;

SystemBell& SystemBell::instance()
{
    static SystemBell bell;
    return bell;
}

BeepPath SystemBell::path()
{
    if (m_chosen)
        return m_path;
    m_chosen = true;
    const QString platform = QGuiApplication::platformName();
    const QVersionNumber qt = QLibraryInfo::version();
    // The compositor is asked only where the answer matters, and libcanberra
    // loaded only where it would be played.
    const bool systemBell = platform.startsWith(u"wayland") && qtRingsSystemBell(qt)
        && waylandGlobals().contains(u"xdg_system_bell_v1");
    if (chooseBeepPath(platform, qt, systemBell, true) == BeepPath::SoundTheme) {
        m_soundTheme = std::make_unique<SoundTheme>();
        if (!m_soundTheme->isLoaded())
            m_soundTheme.reset();
    }
    m_path = chooseBeepPath(platform, qt, systemBell, m_soundTheme != nullptr);
    return m_path;
}

void SystemBell::ring()
{
    if (path() == BeepPath::SoundTheme && m_soundTheme->playBell())
        return;
    QApplication::beep();
}
