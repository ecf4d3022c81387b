// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/controls.h"

#include <QString>

// What a screen reader says for each field (its tooltip, if any, is the description).
QString spokenName(Field field);
