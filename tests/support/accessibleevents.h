// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <functional>

// What Qt tells a screen reader, event by event, as it tells it. Qt hands its
// accessibility events on only once a screen reader has switched accessibility on
// (on Linux, through AT-SPI): a test switches it on itself, through Qt's platform
// layer, as Qt's own tests do, and the events come here instead of to the bridge.
namespace AccessibleEvents {

using Listener = std::function<void(QAccessibleEvent*)>;

inline Listener& listener()
{
    static Listener current;
    return current;
}

// False where the platform has no accessibility to switch on.
inline bool listen(Listener onEvent)
{
    QPlatformAccessibility* platform
        = QGuiApplicationPrivate::platformIntegration()->accessibility();
    if (!platform)
        return false;
    platform->setActive(true);
    listener() = std::move(onEvent);
    QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
        if (listener())
            listener()(event);
    });
    return QAccessible::isActive();
}

inline void stop()
{
    QAccessible::installUpdateHandler(nullptr);
    listener() = nullptr;
}

}
