// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <variant>

// The controls of the main window. Enumerators carry the controls' object names,
// the short French names of the window's layout, rather than this code's own
// camelCase: a name read in a test failure is the name on the window.
namespace Zelmo {
Q_NAMESPACE

// The ten text boxes.
enum class Field : std::uint8_t { D, M, ns, D2, M2, eo, D3, eo2, Azdg, Eldg };
Q_ENUM_NS(Field)

// The five command buttons.
enum class Button : std::uint8_t { Calcul, Q, efface, efface2, Enreg };
Q_ENUM_NS(Button)
}

using Zelmo::Button;
using Zelmo::Field;

// Every control that takes the focus: a text box or a button.
using Control = std::variant<Field, Button>;

// A control's object name, as the window and a test failure show it.
QString fieldName(Field field);
QString controlName(Control control);
