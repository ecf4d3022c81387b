// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

// What this works around, and when it goes: faces.h.

#include "gui/desktop/faces.h"

// Microsoft Sans Serif is the scalable twin of the bitmap MS Sans Serif, with its
// metrics: a bitmap face cannot follow the display's scale. After the Windows
// faces come their Linux stand-ins, which Wine shows to Windows programs: a Wine
// without the Windows faces would otherwise give every text the first face it
// knows, whatever its kind.
#ifdef Q_OS_WIN
QStringList sansFamilies()
{
    return { QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans") };
}
QStringList arialFamilies()
{
    return { QStringLiteral("Arial"), QStringLiteral("Liberation Sans") };
}
QStringList serifFamilies()
{
    return { QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif") };
}
#else
QStringList sansFamilies() { return { QStringLiteral("Liberation Sans") }; }
QStringList arialFamilies() { return { QStringLiteral("Liberation Sans") }; }
QStringList serifFamilies() { return { QStringLiteral("Liberation Serif") }; }
#endif

int spareAcross()
{
#ifdef Q_OS_WIN
    return 1;
#else
    return 0;
#endif
}
