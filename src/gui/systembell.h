// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/beeppath.h"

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
