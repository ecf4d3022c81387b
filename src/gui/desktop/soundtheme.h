// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound theme's bell, through libcanberra, stands in for Qt's beep on
// Wayland before Qt 6.9 and under compositors without xdg_system_bell_v1. Goes
// with that choice (beeppath.h).

#pragma once

#include <QLibrary>

#include <cstdint>

struct ca_context;

// The desktop's sound theme, played through libcanberra as desktop programs do
// (the theme's "bell" event), on the sound server (PulseAudio, PipeWire) or ALSA.
// libcanberra is loaded when this is made, not linked: where it is missing the
// program still starts, and isLoaded() says no.
class SoundTheme {
public:
    SoundTheme();
    Q_DISABLE_COPY_MOVE(SoundTheme)
    ~SoundTheme();

    bool isLoaded() const { return m_context != nullptr; }
    // Starts the bell and returns at once; libcanberra plays it on its own thread.
    // Returns whether libcanberra took it.
    bool playBell();

private:
    using Destroy = int (*)(ca_context*);
    using Play = int (*)(ca_context*, std::uint32_t, ...);

    QLibrary m_library;
    ca_context* m_context = nullptr;
    Destroy m_destroy = nullptr;
    Play m_play = nullptr;
};
