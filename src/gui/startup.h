// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QApplication;

// What the program sets up once its application exists and before its first
// window: its name and version, the desktop entry its windows belong to, the globe
// for any window with no icon of its own, Qt's own texts in French, and the light
// palette on a dark desktop. The program and the tours start up the same way,
// through this.
void startUp(QApplication& app);

// The end of the program, once its event loop has returned with the status given:
// every window is closed by then, and nothing is left to save. Returns the status
// for the program to return from main, except on Wayland, where the process ends
// here, before Qt takes down its connection to the compositor: Qt 6.4's Wayland
// plugin can hang there for good, two of its threads each waiting for the other,
// which left a program without a window running.
int endOfProgram(int status);
