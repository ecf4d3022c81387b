// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/secondarywindow.h"

#include "gui/accessibleinterfaces.h"
#include "gui/formlayout.h"
#include "gui/windowfront.h"

#include <QEvent>
#include <QPushButton>

SecondaryWindow::SecondaryWindow(const char* name, const QString& caption, QSize clientSize)
{
    installAccessibleInterfaces(); // a window to a screen reader, not a bare panel
    setObjectName(QLatin1String(name));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    resize(clientSize);
    m_pendingHide.setSingleShot(true);
    m_pendingHide.setInterval(hideBound);
    connect(&m_pendingHide, &QTimer::timeout, this, &QWidget::hide);
}

QPushButton* SecondaryWindow::addOkButton(QWidget* parent, QRect geometry)
{
    auto* ok = addButton(parent, "Command1", geometry, QStringLiteral("OK"));
    connect(ok, &QPushButton::clicked, this, &SecondaryWindow::dismiss);
    return ok;
}

// The main window asks to be made active while this one is still on screen: a
// Wayland compositor grants the request only to a program that holds the focus,
// and proves it with this window, the one the user pressed OK in. Hidden first,
// it would leave the focus to whichever program had it before. So this window
// hides once another has become active, or after a short wait where the
// compositor declines (it may only mark the main window as asking for attention).
void SecondaryWindow::dismiss()
{
    emit dismissed();
    if (isActiveWindow())
        m_pendingHide.start();
    else
        hide();
}

void SecondaryWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()
        && m_pendingHide.isActive()) {
        m_pendingHide.stop();
        hide();
    }
    QWidget::changeEvent(event);
}

void SecondaryWindow::showAndActivate()
{
    m_pendingHide.stop(); // asked for again before OK's hiding came
    showInFrontOnceHandled(*this);
}
