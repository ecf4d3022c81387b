// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/site/sitestore.h"

#include "core/site/sitestoreoptions.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QThread>

#include <span>

namespace {

constexpr QLatin1String latName("Lat");
constexpr QLatin1String longName("Long");

// The first maxSiteFileBytes of a file, and whether that was the whole file;
// nothing when it cannot be opened or read, or is no regular file: a named pipe
// or a device could keep the program waiting, or never end.
struct FileStart {
    QByteArray bytes;
    bool whole = true;
};

std::optional<FileStart> readStart(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return std::nullopt;
    FileStart start;
    start.bytes = in.read(maxSiteFileBytes);
    if (in.error() != QFileDevice::NoError)
        return std::nullopt;
    start.whole = in.atEnd();
    return start;
}

// The records of a file, or nothing when it cannot be opened or read.
std::optional<SiteRecords> readRecords(const QString& path)
{
    const auto start = readStart(path);
    if (!start)
        return std::nullopt;
    SiteRecords records
        = readSiteRecords(start->bytes, start->whole ? FileEnd::Whole : FileEnd::Cut);
    records.complete = records.complete && start->whole;
    return records;
}

// A file's old content, to put back if the save fails: nothing when it cannot be
// read whole (unreadable, or too large to be a site file).
std::optional<QByteArray> readOld(const QString& path)
{
    const auto start = readStart(path);
    if (!start || !start->whole)
        return std::nullopt;
    return start->bytes;
}

QString failure(const QString& name, const QString& reason)
{
    return QStringLiteral("Impossible d'enregistrer le fichier %1 : %2").arg(name, reason);
}

QString failure(const QString& name, SaveProblem problem)
{
    return failure(name, saveProblemText(problem));
}

// Why a field's text cannot be saved. The character is shown as itself, or by
// its code when it has no face of its own.
QString unsavable(char32_t c)
{
    const bool visible = QChar::isPrint(c) && !QChar::isSpace(c);
    const QString shown = visible
        ? QStringLiteral("« %1 »").arg(QString::fromUcs4(&c, 1))
        : QStringLiteral("U+%1").arg(QString::number(c, 16).toUpper().rightJustified(4, u'0'));
    return QStringLiteral("il ne peut pas contenir le caractère %1.").arg(shown);
}

// QLockFile's own wait doubles its pauses from 100 ms on, so that within a few
// seconds a waiting window looks only a few times, and two busy windows can keep
// it out; short, even pauses give it its turn.
bool lockWithin(QLockFile& lock, int ms)
{
    const QDeadlineTimer deadline(ms);
    while (!lock.tryLock(0)) {
        if (lock.error() != QLockFile::LockFailedError || deadline.hasExpired())
            return false;
        QThread::msleep(5);
    }
    return true;
}

// One of the two files being saved.
struct Target {
    Target(QString fileName, QString filePath, QByteArray newContent)
        : name(std::move(fileName))
        , path(std::move(filePath))
        , content(std::move(newContent))
    {
    }

    QString name;
    QString path;
    QByteArray content;
    bool existed = false;
    std::optional<QByteArray> old;
    std::unique_ptr<StagedFile> staged;
    bool changed = false; // the file on disk no longer holds its old content
};

// After a failed step: every file already changed gets its old content back, or is
// removed if it did not exist. The message says which could not be put back.
QString putBack(std::span<Target> targets, const QString& message, const StagedFileFactory& stage)
{
    QString text = message;
    for (Target& target : targets) {
        target.staged.reset(); // a file written in place is closed first
        if (!target.changed)
            continue;
        bool restored = false;
        if (!target.existed) {
            restored = QFile::remove(target.path);
        } else if (target.old) {
            const auto again = stage(target.path);
            restored = again->open() && again->write(*target.old) && again->commit();
        }
        if (!restored)
            text += QStringLiteral("\nLe fichier %1 n'a pas pu être rétabli.").arg(target.name);
    }
    return text;
}

}

// Two windows of the program that save or load the site in one folder take turns,
// so that neither meets Lat from one save and Long from another. The lock is kept
// in the system's temporary folder, named after the site's folder: a folder that
// forbids new files, or a full disk, can still be saved to as before, and nothing
// is left beside Lat and Long. A lock left by a program that ended is taken over.
QString siteLockPath(const QString& folder)
{
    const QFileInfo info(folder);
    const QString where = info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
    const QByteArray key
        = QCryptographicHash::hash(where.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
    return QDir(QDir::tempPath())
        .filePath(QStringLiteral("zelmo-site-%1.lock").arg(QLatin1String(key)));
}

SiteStore::SiteStore(QString folder)
    : SiteStore(std::move(folder), SiteStoreOptions {})
{
}

SiteStore::SiteStore(QString folder, const SiteStoreOptions& options)
    : m_folder(std::move(folder))
    , m_stage(options.stage)
    , m_takeTurns(options.others == OtherWindows::TakeTurns)
{
}

bool SiteStore::lockWithinWait(QLockFile& lock) const
{
    return !m_takeTurns || lockWithin(lock, lockWaitMs);
}

QString SiteStore::path(const QString& name) const { return QDir(m_folder).filePath(name); }

LoadedSite SiteStore::load() const
{
    // No Lat, nothing to read: the first start in a folder, with no lock to take.
    // A save under way only ever leaves Lat there once it has written it, and one
    // that fails takes it away again: whoever sees no Lat sees the site from
    // before that save, as the lock would have shown it.
    LoadedSite site;
    if (!QFileInfo::exists(path(latName)))
        return site;
    // Loading says nothing: should the lock not come in time, the files are read
    // as they are.
    QLockFile lock(siteLockPath(m_folder));
    lockWithinWait(lock);
    const auto lat = readRecords(path(latName));
    if (!lat)
        return site;
    site.lat = lat->records;
    if (!lat->complete)
        return site;
    if (const auto lon = readRecords(path(longName)))
        site.lon = lon->records;
    return site;
}

std::optional<QString> SiteStore::save(const SiteRecord& lat, const SiteRecord& lon) const
{
    // What cannot be read back the same is not written.
    for (const auto& [name, record] : { std::pair { latName, lat }, std::pair { longName, lon } }) {
        if (const auto c = unsavableCharacter(record))
            return failure(name, unsavable(*c));
    }
    QLockFile lock(siteLockPath(m_folder));
    if (!lockWithinWait(lock)) {
        return lock.error() == QLockFile::LockFailedError
            ? QStringLiteral("Impossible d'enregistrer le site : une autre fenêtre de Zelmo "
                             "l'enregistre ou le lit en ce moment.")
            : QStringLiteral("Impossible d'enregistrer le site : le verrou du site n'a pas pu "
                             "être posé.");
    }

    Target targets[2] = {
        { latName, path(latName), writeSiteRecord(lat) },
        { longName, path(longName), writeSiteRecord(lon) },
    };
    // Something other than a file in the way (a folder, a named pipe, a device) is
    // neither read nor replaced.
    for (const Target& target : targets) {
        const QFileInfo info(target.path);
        if (info.exists() && !info.isFile())
            return failure(target.name, diagnoseSaveProblem(target.path, 0));
    }
    for (Target& target : targets) {
        target.existed = QFileInfo::exists(target.path);
        // An old file that cannot be read (write-only) is still replaced; it just
        // cannot be put back if the other file then fails.
        if (target.existed)
            target.old = readOld(target.path);
    }

    for (Target& target : targets) {
        target.staged = m_stage(target.path);
        const bool opened = target.staged->open();
        target.changed = target.staged->inPlace();
        if (!opened || !target.staged->write(target.content))
            return putBack(targets, failure(target.name, target.staged->problem()), m_stage);
    }
    for (Target& target : targets) {
        if (!target.staged->commit())
            return putBack(targets, failure(target.name, target.staged->problem()), m_stage);
        target.changed = true;
    }
    return std::nullopt;
}
