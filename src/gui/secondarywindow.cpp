// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/secondarywindow.h"

#include "gui/desktop/accessibleinterfaces.h"
#include "gui/desktop/windowfront.h"
#include "gui/formlayout.h"

#include <QPushButton>

SecondaryWindow::SecondaryWindow(const char* name, const QString& caption, QSize clientSize)
{
    installAccessibleInterfaces(); // a window to a screen reader, not a bare panel
    setObjectName(QLatin1String(name));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    resize(clientSize);
}

QPushButton* SecondaryWindow::addOkButton(QWidget* parent, QRect geometry)
{
    auto* ok = addButton(parent, "Command1", geometry, QStringLiteral("OK"));
    connect(ok, &QPushButton::clicked, this, &SecondaryWindow::dismiss);
    return ok;
}

// The main window asks to be made active, and this one hides once it has handed
// it the focus.
void SecondaryWindow::dismiss()
{
    emit dismissed();
    m_handBack.hideOnceHandedBack();
}

void SecondaryWindow::showAndActivate()
{
    m_handBack.stay(); // asked for again before OK's hiding came
    showInFrontOnceHandled(*this);
}
