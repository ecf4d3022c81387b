// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/site/stagedfile.h"

#include <cstdint>

// For the tests: how a SiteStore writes its files, and whether it takes turns with
// other windows. The program always uses the defaults, through SiteStore(folder);
// a test makes a step fail where it chooses, or saves thousands of times in a
// folder of its own.

// Whether another program may save or load the same site: the program's own windows
// take turns; a test that saves thousands of times in a folder of its own need not
// wait for the disk to record a lock each time.
enum class OtherWindows : std::uint8_t { TakeTurns, NoneThere };

struct SiteStoreOptions {
    StagedFileFactory stage = stageWithSaveFile;
    OtherWindows others = OtherWindows::TakeTurns;
};
