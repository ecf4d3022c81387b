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

QString fieldName(Field field);
QString controlName(Control control);
// What a screen reader says for each field (its tooltip, if any, is the description).
QString spokenName(Field field);

// Read and write access to the fields' texts.
class Fields {
public:
    Fields() = default;
    Q_DISABLE_COPY_MOVE(Fields)
    virtual ~Fields() = default;
    virtual QString text(Field field) const = 0;
    // Like QLineEdit::setText: when the text really changes, the field's change
    // handling runs at once, before this returns; an unchanged text raises nothing.
    virtual void setText(Field field, const QString& text) = 0;
};
