// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/startup.h"

#include "core/appinfo.h"
#include "gui/applicationstyle.h"
#include "gui/globeicon.h"
#include "gui/lightpalette.h"
#include "gui/translations.h"

#include <QApplication>

void startUp(QApplication& app)
{
    QApplication::setApplicationName(AppInfo::title());
    QApplication::setApplicationVersion(AppInfo::version());
    QGuiApplication::setDesktopFileName(AppInfo::appId());
    // The globe for any window that has no icon of its own.
    QApplication::setWindowIcon(globeIcon());
    installFrenchQtTexts(app);
    useApplicationStyle();
    // After the style: a new style takes up the desktop's palettes again.
    useLightPaletteOnDarkDesktop();
}
