// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

// Two programs that save the site in one folder at once, as two windows of Zelmo
// started there would, while a third loads it again and again: no load, and no
// end state, ever pairs Lat from one save with Long from another. The savers are
// this test program itself, started as separate processes. A folder with no site
// yet is loaded without the lock, and that too never shows half a save.
#include "core/site/sitestore.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

namespace {

constexpr int savesEach = 100;

// Each saver writes a site of its own, recognisable in both files.
SiteRecord latOf(const QString& tag) { return { tag, tag, "N" }; }
SiteRecord longOf(const QString& tag) { return { tag, tag, "E" }; }

// A pause longer than a waiting window's, between two saves or two loads of one
// program, as a person's clicks have: each program gets its turn at the lock.
void takeTurns() { QThread::msleep(10); }

int saveLoop(const QString& folder, const QString& tag)
{
    const SiteStore store(folder);
    for (int i = 0; i < savesEach; ++i) {
        if (const auto error = store.save(latOf(tag), longOf(tag))) {
            qWarning("%s", qPrintable(*error));
            return 1;
        }
        takeTurns();
    }
    return 0;
}

QString describe(const LoadedSite& site)
{
    return QStringLiteral("Lat %1, Long %2")
        .arg(site.lat.isEmpty() ? QStringLiteral("none") : site.lat.last()[0],
            site.lon.isEmpty() ? QStringLiteral("none") : site.lon.last()[0]);
}

bool isOneSave(const LoadedSite& site)
{
    return site.lat.size() == 1 && site.lon.size() == 1 && site.lat[0][0] == site.lon[0][0];
}

bool isNoSite(const LoadedSite& site) { return site.lat.isEmpty() && site.lon.isEmpty(); }

}

class SiteLockTest : public QObject {
    Q_OBJECT
private slots:
    void twoSaversNeverMixTheSite_data();
    void twoSaversNeverMixTheSite();
    void aLockHeldTooLongIsToldAndKeepsTheFiles();
    void noSiteLoadsWithoutWaitingForTheLock();
};

void SiteLockTest::twoSaversNeverMixTheSite_data()
{
    QTest::addColumn<bool>("savedBefore");
    QTest::addRow("a site saved before") << true;
    QTest::addRow("no site at first") << false;
}

void SiteLockTest::twoSaversNeverMixTheSite()
{
    QFETCH(bool, savedBefore);
    QTemporaryDir folder;
    const SiteStore store(folder.path());
    if (savedBefore)
        QCOMPARE(store.save(latOf("11"), longOf("11")), std::nullopt);

    QProcess first;
    QProcess second;
    for (auto [saver, tag] : { std::pair { &first, "11" }, std::pair { &second, "22" } }) {
        saver->setProcessChannelMode(QProcess::ForwardedChannels);
        saver->start(QCoreApplication::applicationFilePath(),
            { QStringLiteral("--save-loop"), folder.path(), QString::fromLatin1(tag) });
        QVERIFY(saver->waitForStarted());
    }

    int loads = 0;
    QStringList mixed;
    while (first.state() != QProcess::NotRunning || second.state() != QProcess::NotRunning) {
        const LoadedSite site = store.load();
        ++loads;
        // Before the first save has ended, nothing is all there is to see.
        if (!isOneSave(site) && (savedBefore || !isNoSite(site)))
            mixed << describe(site);
        QCoreApplication::processEvents(); // notices the savers' end
        takeTurns();
    }
    for (QProcess* saver : { &first, &second }) {
        QCOMPARE(saver->exitStatus(), QProcess::NormalExit);
        QCOMPARE(saver->exitCode(), 0);
    }
    const QString found = QStringLiteral("%1 of %2 loads mixed two saves, first: %3")
                              .arg(mixed.size())
                              .arg(loads)
                              .arg(mixed.value(0));
    QVERIFY2(mixed.isEmpty(), qPrintable(found));
    const LoadedSite last = store.load();
    QVERIFY2(isOneSave(last), qPrintable(describe(last)));
}

// Another window that keeps the site locked past the wait: the save gives up with
// the reason, and the files stay; the loading reads them all the same.
void SiteLockTest::aLockHeldTooLongIsToldAndKeepsTheFiles()
{
    QTemporaryDir folder;
    const SiteStore store(folder.path());
    QCOMPARE(store.save(latOf("11"), longOf("11")), std::nullopt);
    QLockFile other(siteLockPath(folder.path()));
    QVERIFY(other.tryLock(0));

    QElapsedTimer waited;
    waited.start();
    QCOMPARE(store.save(latOf("22"), longOf("22")),
        QStringLiteral("Impossible d'enregistrer le site : une autre fenêtre de Zelmo "
                       "l'enregistre ou le lit en ce moment."));
    QVERIFY2(waited.elapsed() >= lockWaitMs - 100, qPrintable(QString::number(waited.elapsed())));
    waited.restart();
    const LoadedSite site = store.load();
    QVERIFY2(waited.elapsed() >= lockWaitMs - 100, qPrintable(QString::number(waited.elapsed())));
    QCOMPARE(site.lat, QList<SiteRecord> { latOf("11") });
    QCOMPARE(site.lon, QList<SiteRecord> { longOf("11") });

    other.unlock();
    QCOMPARE(store.save(latOf("22"), longOf("22")), std::nullopt);
}

// The first start in a folder: no Lat, nothing to read, so no lock to wait for,
// even when another window holds it.
void SiteLockTest::noSiteLoadsWithoutWaitingForTheLock()
{
    QTemporaryDir folder;
    const SiteStore store(folder.path());
    QLockFile other(siteLockPath(folder.path()));
    QVERIFY(other.tryLock(0));

    QElapsedTimer waited;
    waited.start();
    const LoadedSite site = store.load();
    QVERIFY2(waited.elapsed() < lockWaitMs / 2, qPrintable(QString::number(waited.elapsed())));
    QVERIFY(isNoSite(site));
    QVERIFY(!QFileInfo::exists(QDir(folder.path()).filePath(QStringLiteral("Lat"))));
}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 4 && arguments[1] == u"--save-loop")
        return saveLoop(arguments[2], arguments[3]);
    SiteLockTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sitelock.moc"
