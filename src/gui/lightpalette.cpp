// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/lightpalette.h"

#include <QApplication>
#include <QPalette>

namespace {

bool isDark(const QPalette& palette)
{
    return palette.color(QPalette::Window).lightness()
        < palette.color(QPalette::WindowText).lightness();
}

}

// For the whole application, not window by window: the menus and the message
// box take the application's palette, not a window's, and each window's own
// colours are set over it.
void useLightPaletteOnDarkDesktop()
{
    if (isDark(QApplication::palette()))
        QApplication::setPalette(QPalette(QColor(239, 239, 239))); // all derived from the face
}
