// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt 6.4's Wayland plugin can hang for good as it takes down its connection to the
// compositor, two of its threads each waiting for the other. Goes when the oldest
// supported Qt quits cleanly without it, which the Wayland stage checks: it ends
// the real program ten times.

#pragma once

// The end of the program, once its event loop has returned with the status given:
// every window is closed by then, and nothing is left to save. Returns the status
// for the program to return from main, except on Wayland, where the process ends
// here, before Qt takes down its connection to the compositor: where that hung, a
// program without a window was left running.
int endOfProgram(int status);
