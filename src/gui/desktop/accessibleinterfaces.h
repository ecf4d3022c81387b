// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's own descriptions, as of Qt 6.4 to 6.11, make an ownerless widget a bare
// panel and a label a text to read; screen readers hear them through Qt's bridge
// (AT-SPI, UI Automation). The announcer's notification goes when the oldest
// supported Qt is 6.8 (announcer.h); the windows and decorations stay while Qt
// describes them so.

#pragma once

class QWidget;

// What screen readers are told of objects Qt does not describe as they are: an
// Announcer is a notification named by its text; the help and About windows,
// plain widgets without an owner, are windows named by their titles; a decoration
// is a separator with nothing to read. Installed before the objects are first
// described (Qt keeps what it described); installing again does nothing.
void installAccessibleInterfaces();

// A drawn ornament, such as a rule of underscores: a screen reader does not read it.
void markAsDecoration(QWidget& widget);
