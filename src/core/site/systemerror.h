// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/site/saveproblem.h"

#include <optional>

// The system's error number for the last failed call: errno, or on Windows
// GetLastError(). Cleared before a step, read right after it fails. Each kind of
// system has its own file (systemerror_posix.cpp, systemerror_windows.cpp), which
// the build chooses.
int lastSystemError();
void clearSystemError();

// The reason a system error number gives for a failed save, if it names one of ours.
std::optional<SaveProblem> saveProblemOf(int systemError);
