// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/globeicon.h"

#include "gui/pamimage.h"

#include <QPixmap>

QIcon globeIcon()
{
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(resourcePamImage(QStringLiteral(":/globe-16.pam"))));
    icon.addPixmap(QPixmap::fromImage(resourcePamImage(QStringLiteral(":/globe-32.pam"))));
    return icon;
}
