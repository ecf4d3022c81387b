// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt does not tell a program whether the compositor offers xdg_system_bell_v1,
// which Qt rings from 6.9: the bell's path asks the compositor here. Goes with the
// sound theme's bell (beeppath.h).

#pragma once

#include <QStringList>

// The interfaces that the Wayland compositor of this session offers every client
// (wl_compositor, xdg_wm_base, xdg_system_bell_v1…), asked on a connection of our
// own: Qt does not say which it found. libwayland-client is loaded, not linked;
// without it, or without a compositor, the list is empty.
QStringList waylandGlobals();
