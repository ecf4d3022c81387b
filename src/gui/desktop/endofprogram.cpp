// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

// What this works around, and when it goes: endofprogram.h.

#include "gui/desktop/endofprogram.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

int endOfProgram(int status)
{
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        (void)std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
