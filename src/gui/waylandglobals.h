// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

// The interfaces that the Wayland compositor of this session offers every client
// (wl_compositor, xdg_wm_base, xdg_system_bell_v1…), asked on a connection of our
// own: Qt does not say which it found. libwayland-client is loaded, not linked;
// without it, or without a compositor, the list is empty.
QStringList waylandGlobals();
