// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/controls.h"

#include <QString>

// What the logic asks of the desktop: the window answers with a real beep, a
// modal message box, a focus move and words for a screen reader; tests record the
// requests instead.
class FormHost {
public:
    FormHost() = default;
    Q_DISABLE_COPY_MOVE(FormHost)
    virtual ~FormHost() = default;
    virtual void beep() = 0;
    // Modal, titled "Zelmo", one OK button, no icon; returns once it is closed.
    virtual void showMessage(const QString& text) = 0;
    virtual void giveFocus(Control control) = 0;
    // Said by a screen reader as it comes, the focus staying where it is.
    virtual void announce(const QString& text) = 0;
};
