// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows has the faces the windows were drawn with; Linux, and a Wine without
// them, has their metric-compatible Liberation stand-ins. The families stay while
// the program is built for both. The spare pixel is for Windows, where a window
// once shown may measure a pixel wider than before (seen with Qt 6.4, which the
// Windows build carries): it goes when a Windows build measures them alike.

#pragma once

#include <QStringList>

// The faces the windows were drawn with, MS Sans Serif, Arial and Times New Roman,
// as families in order of preference. On Windows, faces that every Windows has
// with those metrics: Microsoft Sans Serif, Arial and Times New Roman; elsewhere,
// and after them, their metric-compatible stand-ins Liberation Sans (for the
// first two) and Liberation Serif.
QStringList sansFamilies();
QStringList arialFamilies();
QStringList serifFamilies();

// The pixels a label's text keeps to spare across its width: on Windows a window
// once shown may measure a pixel wider than before.
int spareAcross();
