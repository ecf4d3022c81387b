// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

// The system's error numbers on Linux and the other POSIX systems: errno.

#include "core/site/systemerror.h"

#include <cerrno>

int lastSystemError() { return errno; }

void clearSystemError() { errno = 0; }

std::optional<SaveProblem> saveProblemOf(int systemError)
{
    switch (systemError) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return SaveProblem::DiskFull;
    case EFBIG:
        return SaveProblem::FileTooLarge;
    case EROFS:
        return SaveProblem::ReadOnlyDisk;
    case EACCES:
    case EPERM:
        return SaveProblem::AccessDenied;
    default:
        return std::nullopt;
    }
}
