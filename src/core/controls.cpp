// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/controls.h"

#include <QMetaEnum>

#include <type_traits>

namespace {

template <typename Enum> QString enumeratorName(Enum value)
{
    // The enumerators' own small unsigned type widens without a warning to the int
    // that valueToKey takes up to Qt 6.10 and to the quint64 it takes from Qt 6.11.
    const auto number = static_cast<std::underlying_type_t<Enum>>(value);
    return QString::fromLatin1(QMetaEnum::fromType<Enum>().valueToKey(number));
}

}

QString fieldName(Field field) { return enumeratorName(field); }

QString controlName(Control control)
{
    return std::visit([](auto value) { return enumeratorName(value); }, control);
}
