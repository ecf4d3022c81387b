// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>

// The program's icon, the globe, in the two sizes a title bar and a task bar
// show: 16 and 32 pixels.
QIcon globeIcon();
