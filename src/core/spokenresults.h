// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QString>

// What a screen reader says once Calcul has written the results: both values as
// the fields show them, each with its unit, "degré" in the singular below 2 as
// French has it. For example "Azimut 165,98 degrés, élévation 33 degrés".
QString SpokenResults(double azimuth, double elevation, const QLocale& locale = QLocale());
