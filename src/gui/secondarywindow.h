// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTimer>
#include <QWidget>

#include <chrono>

class QPushButton;

// A window opened beside the main one, modeless and without an owner. Its OK
// button hides it (it stays alive for the next request); its frame's close box
// discards it.
class SecondaryWindow : public QWidget {
    Q_OBJECT
public:
    // How long OK leaves the window on screen at most, waiting for the main window
    // to become active, when the window system never says it did.
    static constexpr std::chrono::milliseconds hideBound { 400 };

    void showAndActivate();

signals:
    void dismissed(); // OK was pressed: the main window comes to the front

protected:
    SecondaryWindow(const char* name, const QString& caption, QSize clientSize);
    QPushButton* addOkButton(QWidget* parent, QRect geometry);
    void changeEvent(QEvent* event) override;

private:
    void dismiss();

    QTimer m_pendingHide;
};
