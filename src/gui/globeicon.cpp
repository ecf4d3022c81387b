// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/globeicon.h"

QIcon globeIcon()
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/globe-16.png"));
    icon.addFile(QStringLiteral(":/globe-32.png"));
    return icon;
}
