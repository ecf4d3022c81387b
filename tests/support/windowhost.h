// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/formhost.h"
#include "gui/desktophost.h"
#include "gui/mainwindow.h"

#include <QStringList>
#include <QWidget>

// Records beeps, messages and announcements instead of sounding, opening modal
// boxes and speaking, and moves the focus in the real window as the desktop would.
class WindowHost : public FormHost {
public:
    MainWindow* window = nullptr;
    int beeps = 0;
    QStringList messages;
    QStringList announcements;

    void beep() override { ++beeps; }
    void showMessage(const QString& text) override { messages << text; }
    void announce(const QString& text) override { announcements << text; }
    void giveFocus(Control control) override
    {
        if (window)
            focusControl(*window, window->widget(control));
    }
};
