// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

// What this works around, and when it goes: beeppath.h.

#include "gui/desktop/beeppath.h"

namespace {

// Platforms whose beep Qt makes heard: the X server's bell (also XWayland's),
// and the system sounds of Windows and macOS.
bool qtBeepSounds(QStringView platform)
{
    return platform == u"xcb" || platform == u"windows" || platform == u"cocoa";
}

// Qt's test platforms: no screen, nobody to hear.
bool nobodyListens(QStringView platform)
{
    return platform == u"offscreen" || platform == u"minimal";
}

} // namespace

bool qtRingsSystemBell(const QVersionNumber& qt) { return qt >= QVersionNumber(6, 9); }

BeepPath chooseBeepPath(
    QStringView platform, const QVersionNumber& qt, bool systemBell, bool soundTheme)
{
    if (qtBeepSounds(platform) || nobodyListens(platform))
        return BeepPath::Qt;
    // "wayland", and the plugin's variants ("wayland-egl", "wayland-brcm").
    if (platform.startsWith(u"wayland") && systemBell && qtRingsSystemBell(qt))
        return BeepPath::Qt;
    return soundTheme ? BeepPath::SoundTheme : BeepPath::Qt;
}
