// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/desktophost.h"

#include "core/appinfo.h"
#include "gui/desktop/announcer.h"
#include "gui/desktop/systembell.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QWidget>

DesktopHost::DesktopHost(QWidget& window, ControlWidgets controls)
    : m_window(window)
    , m_controls(std::move(controls))
    , m_announcer(new Announcer(window))
{
}

void DesktopHost::beep() { SystemBell::instance().ring(); }

void DesktopHost::showMessage(const QString& text)
{
    QMessageBox box(m_window.isVisible() ? &m_window : nullptr);
    box.setWindowTitle(AppInfo::title());
    // The globe in its title bar, as in the window's: also at start-up, when the
    // box has no window to take it from.
    box.setWindowIcon(m_window.windowIcon());
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setIcon(QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

void DesktopHost::giveFocus(Control control) { focusControl(m_window, m_controls(control)); }

void DesktopHost::announce(const QString& text) { m_announcer->announce(text); }

void focusControl(QWidget& window, QWidget* widget)
{
    if (!window.isVisible() || !widget)
        return;
    widget->setFocus(Qt::OtherFocusReason);
    // As when Tab brings the user there: what is typed next replaces the old text.
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->selectAll();
}
