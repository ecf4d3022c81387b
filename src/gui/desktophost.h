// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/formhost.h"

#include <functional>

class Announcer;
class QWidget;

// The widget of each control of a window, null for a control it does not have.
using ControlWidgets = std::function<QWidget*(Control)>;

// The real desktop: the beep (SystemBell), a modal QMessageBox, focus moves among the
// controls of the main window, and announcements to a screen reader.
class DesktopHost : public FormHost {
public:
    DesktopHost(QWidget& window, ControlWidgets controls);

    void beep() override;
    void showMessage(const QString& text) override;
    void giveFocus(Control control) override;
    void announce(const QString& text) override;

private:
    QWidget& m_window;
    ControlWidgets m_controls;
    Announcer* m_announcer; // owned by the window
};

// Gives the focus to a control of the window; dropped while the window is not
// shown yet (it opens with the focus in D3 whatever was asked before), or when the
// window has no such control.
void focusControl(QWidget& window, QWidget* control);
