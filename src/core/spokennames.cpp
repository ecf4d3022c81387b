// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/spokennames.h"

// The switch has no default, so a compiler warning can flag a Field that is added but not named
// here.
QString spokenName(Field field)
{
    switch (field) {
    case Field::D:
        return QStringLiteral("Latitude, degrés");
    case Field::M:
        return QStringLiteral("Latitude, minutes");
    case Field::ns:
        return QStringLiteral("Latitude, nord ou sud");
    case Field::D2:
        return QStringLiteral("Longitude, degrés");
    case Field::M2:
        return QStringLiteral("Longitude, minutes");
    case Field::eo:
        return QStringLiteral("Longitude, est ou ouest");
    case Field::D3:
        return QStringLiteral("Position du satellite");
    case Field::eo2:
        return QStringLiteral("Satellite, est ou ouest");
    case Field::Azdg:
        return QStringLiteral("Azimut");
    case Field::Eldg:
        return QStringLiteral("Elévation");
    }
    // Reached only when the field matches none of the cases, such as a cast integer: the name is
    // then empty.
    return {};
}
