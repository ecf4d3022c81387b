// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

// A Wayland compositor grants an activation request (xdg_activation_v1) only to a
// program that holds the focus, proven by a window of its own still on screen.
// Stays as long as the program runs under Wayland compositors, whatever Qt's
// version.

#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>

class QEvent;
class QWidget;

// The focus handed back to another window of the program, from a window its user
// is done with (OK in Aide and Info). The other window asks to be made active
// while this one is still on screen; hidden first, this one would leave the focus
// to whichever program had it before. So this window hides once another has
// become active, or after a short wait where the compositor declines (it may only
// mark the other window as asking for attention).
class FocusHandBack : public QObject {
    Q_OBJECT
public:
    // How long the window stays on screen at most, waiting for another window to
    // become active, when the window system never says one did.
    static constexpr std::chrono::milliseconds hideBound { 400 };

    explicit FocusHandBack(QWidget& window);

    // Once the other window has asked to be made active: hides the window as soon
    // as another is active, at once where this one is not active itself.
    void hideOnceHandedBack();
    // The window is asked for again: it stays.
    void stay();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_window;
    QTimer m_pendingHide;
};
