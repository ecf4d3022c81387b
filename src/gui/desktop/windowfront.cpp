// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

// What this works around, and when it goes: windowfront.h.

#include "gui/desktop/windowfront.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

void showInFront(QWidget& window)
{
    window.show();
    window.raise();
    window.activateWindow();
}

void showInFrontOnceHandled(QWidget& window)
{
    window.show();
    QTimer::singleShot(0, &window, [shown = QPointer<QWidget>(&window)] {
        if (shown && shown->isVisible())
            showInFront(*shown);
    });
}
