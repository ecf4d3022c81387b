// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/controls.h"

#include <QString>
#include <QtGlobal>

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
