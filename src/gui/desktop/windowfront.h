// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt 6.4 and 6.5's Wayland plugin asks for the activation of the focused window
// at each move of the focus, which undoes a menu item's own request: that one
// waits until the menu is done with. Goes when the oldest supported Qt is 6.6.

#pragma once

class QWidget;

// Shows a top-level window, raised above the others and active.
void showInFront(QWidget& window);

// The same, for a window a menu item opens: shown at once, raised and made active
// once the menu's key or click has been handled whole. On Wayland, Qt 6.4 and 6.5
// ask the compositor to activate whichever window holds the focus each time the
// focus moves within the program, and the menu bar, leaving the keyboard
// navigation, gives the focus back to the main window's field: asked for
// earlier, this window's activation would be undone by that later request.
void showInFrontOnceHandled(QWidget& window);
