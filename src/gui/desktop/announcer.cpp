// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

// What this works around, and when it goes: announcer.h.

#include "gui/desktop/announcer.h"

#include "gui/desktop/accessibleinterfaces.h"

#include <QAccessible>
#include <QWidget>

Announcer::Announcer(QWidget& window)
    : QObject(&window)
{
    setObjectName(QStringLiteral("annonce"));
    installAccessibleInterfaces();
}

void Announcer::announce(const QString& text)
{
    m_text = text;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // From the window, which every platform's bridge knows how to reach.
    QAccessibleAnnouncementEvent event(parent(), text);
    QAccessible::updateAccessibility(&event);
#else
    QAccessibleEvent event(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
#endif
}
