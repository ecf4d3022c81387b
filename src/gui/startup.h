// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QApplication;

// What the program sets up once its application exists and before its first
// window: its name and version, the desktop entry its windows belong to, the globe
// for any window with no icon of its own, Qt's own texts in French, the program's
// style, and the light palette on a dark desktop. The program and the tours start up the same way,
// through this.
void startUp(QApplication& app);
