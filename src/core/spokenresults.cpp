// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/spokenresults.h"

#include "core/numbertext.h"

#include <cmath>

namespace {

QString degrees(double value, const QLocale& locale)
{
    // The plural is chosen on the absolute value, so 1.5 and -1.5 both read "degré", while 2 and
    // -2 read "degrés".
    const QString unit = std::fabs(value) < 2 ? QStringLiteral("degré") : QStringLiteral("degrés");
    return NumberText(value, locale) + u' ' + unit;
}

}

QString SpokenResults(double azimuth, double elevation, const QLocale& locale)
{
    return QStringLiteral("Azimut %1, élévation %2")
        .arg(degrees(azimuth, locale), degrees(elevation, locale));
}
