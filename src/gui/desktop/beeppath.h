// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's beep is silent on Wayland before Qt 6.9, whose Wayland plugin rings
// xdg_system_bell_v1, and from 6.9 still silent under a compositor without that
// protocol (sway up to 1.10 at least); the sound theme's bell stands in. Goes when
// the oldest supported Qt is 6.9 and the compositors it runs under ring the bell.

#pragma once

#include <QStringView>
#include <QVersionNumber>

#include <cstdint>

// How the beep reaches the user's ears.
enum class BeepPath : std::uint8_t {
    Qt, // QApplication::beep(): the X server's bell, Windows' default sound, the system bell
    SoundTheme, // the "bell" event of the desktop's sound theme, played through libcanberra
};

// The path for a session: Qt's own beep where it makes a sound (X11, XWayland,
// Windows, and Wayland from Qt 6.9 on a compositor that offers the system bell
// protocol, xdg_system_bell_v1), otherwise the sound theme when libcanberra could
// be loaded. Where neither sounds, Qt's beep, which does nothing harmful. Qt's
// test platforms (offscreen, minimal) have nobody listening and keep Qt's beep.
// platform: QGuiApplication::platformName(); qt: the Qt the program runs with.
BeepPath chooseBeepPath(
    QStringView platform, const QVersionNumber& qt, bool systemBell, bool soundTheme);

// Whether Qt's Wayland plugin rings xdg_system_bell_v1 when asked to beep.
bool qtRingsSystemBell(const QVersionNumber& qt);
