// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

// What this works around, and when it goes: focushandback.h.

#include "gui/desktop/focushandback.h"

#include <QEvent>
#include <QWidget>

FocusHandBack::FocusHandBack(QWidget& window)
    : m_window(window)
{
    m_pendingHide.setSingleShot(true);
    m_pendingHide.setInterval(hideBound);
    connect(&m_pendingHide, &QTimer::timeout, &m_window, &QWidget::hide);
    m_window.installEventFilter(this);
}

void FocusHandBack::hideOnceHandedBack()
{
    if (m_window.isActiveWindow())
        m_pendingHide.start();
    else
        m_window.hide();
}

void FocusHandBack::stay() { m_pendingHide.stop(); }

bool FocusHandBack::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_window && event->type() == QEvent::ActivationChange
        && !m_window.isActiveWindow() && m_pendingHide.isActive()) {
        m_pendingHide.stop();
        m_window.hide();
    }
    return QObject::eventFilter(watched, event);
}
