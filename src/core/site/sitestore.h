// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/site/sitefile.h"
#include "core/site/stagedfile.h"

#include <QString>

#include <optional>

class QLockFile;

// What loading found: the complete records of Lat, then of Long. Loading ends at
// a missing or unreadable Lat, or at one whose content is not whole records.
struct LoadedSite {
    QList<SiteRecord> lat;
    QList<SiteRecord> lon;
};

// No site file the program writes comes near this size; a larger file is read no
// further, and counts as not whole records.
constexpr qint64 maxSiteFileBytes = qint64(64) * 1024;

// The lock under which the site in a folder is saved and loaded, and how long a
// save or a load waits for it: long enough for the other window's save, which takes
// milliseconds.
QString siteLockPath(const QString& folder);
constexpr int lockWaitMs = 3000;

struct SiteStoreOptions;

// The site files "Lat" (D, M, ns) and "Long" (D2, M2, eo) in one folder: the
// program's working directory, or a test's own folder.
class SiteStore {
public:
    explicit SiteStore(QString folder);
    // For the tests (core/site/sitestoreoptions.h).
    SiteStore(QString folder, const SiteStoreOptions& options);

    LoadedSite load() const; // under the same lock as save()

    // Writes Lat, then Long, under a lock that another window's save and load
    // honour. A text holding a character the files cannot hold is refused before
    // anything is written. Where the folder allows new files, both new files are
    // written in full before either replaces its old one. Whenever a step fails,
    // each file already changed gets its old content back (or is removed if it did
    // not exist), as far as the old content could be read. Returns the message that
    // explains a failure.
    std::optional<QString> save(const SiteRecord& lat, const SiteRecord& lon) const;

private:
    QString path(const QString& name) const;

    bool lockWithinWait(QLockFile& lock) const;

    QString m_folder;
    StagedFileFactory m_stage;
    bool m_takeTurns = true; // with the program's other windows, under the site's lock
};
