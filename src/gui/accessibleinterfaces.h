// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What screen readers are told of objects Qt does not describe as they are: an
// Announcer is a notification named by its text. Installed once; calling it again
// does nothing.
void installAccessibleInterfaces();
