// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

// The system's error numbers on Windows: Qt's Windows file engine leaves errno
// alone, so the reason a save failed is the Win32 error.

#include "core/site/systemerror.h"

#include <windows.h>

int lastSystemError() { return static_cast<int>(GetLastError()); }

void clearSystemError() { SetLastError(ERROR_SUCCESS); }

std::optional<SaveProblem> saveProblemOf(int systemError)
{
    switch (static_cast<DWORD>(systemError)) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return SaveProblem::DiskFull;
    case ERROR_FILE_TOO_LARGE:
        return SaveProblem::FileTooLarge;
    case ERROR_WRITE_PROTECT:
        return SaveProblem::ReadOnlyDisk;
    case ERROR_ACCESS_DENIED:
        return SaveProblem::AccessDenied;
    default:
        return std::nullopt;
    }
}
