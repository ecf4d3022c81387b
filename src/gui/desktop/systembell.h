// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

// The beep where Qt's own is silent: Wayland before Qt 6.9, or a compositor
// without xdg_system_bell_v1. Goes with the sound theme's bell (beeppath.h), when
// the oldest supported Qt is 6.9 and the compositors ring the system bell.

#pragma once

#include "gui/desktop/beeppath.h"

#include <memory>

class SoundTheme;

// The program's beep, one for the whole program: Qt's own where it is heard,
// otherwise the sound theme's bell (chooseBeepPath). The path is chosen at the
// first beep, once the platform is running, and kept.
class SystemBell {
public:
    SystemBell();
    Q_DISABLE_COPY_MOVE(SystemBell)
    ~SystemBell();

    static SystemBell& instance();

    BeepPath path();
    void ring();

private:
    bool m_chosen = false;
    BeepPath m_path = BeepPath::Qt;
    std::unique_ptr<SoundTheme> m_soundTheme;
};
