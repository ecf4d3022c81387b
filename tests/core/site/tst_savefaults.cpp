// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

// Saving the site when the system itself refuses the bytes: a disk that is really
// full, and a limit on the size of the program's files. Nothing here is faked above
// the file layer. The full disk is a file system of a few KiB of its own, mounted
// by the script that runs this test (on-small-disk.sh; under Wine,
// wine-on-small-disk.sh maps it to a drive letter), which names its folder in
// ZELMO_SMALL_DISK. The size limit is this process's own (POSIX).
#include "core/site/sitestore.h"
#include "support/sitefiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

namespace {

const SiteRecord paris { "48", "51", "N" };
const SiteRecord parisLong { "2", "21", "E" };
const QByteArray oldLat("\"10\",\"11\",\"S\"\r\n");
const QByteArray oldLong("\"12\",\"13\",\"O\"\r\n");
const QString missing = QStringLiteral("<missing>");

QString message(const QString& name, const QString& reason)
{
    return QStringLiteral("Impossible d'enregistrer le fichier %1 : %2").arg(name, reason);
}

// Fills the file system that holds folder until it takes no more bytes, then gives
// back free bytes that many, rounded up by the file system to its blocks.
bool fillDisk(const QDir& folder, qint64 free)
{
    QFile fill(folder.filePath(QStringLiteral("fill")));
    if (!fill.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(512, 'x');
    while (fill.write(block) == block.size()) { }
    fill.close();
    return free == 0 || fill.resize(qMax<qint64>(0, fill.size() - free));
}

}

class SaveFaultsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void fullDisk_data();
    void fullDisk();
    void fileSizeLimit_data();
    void fileSizeLimit();

private:
    QDir m_smallDisk;
};

void SaveFaultsTest::initTestCase()
{
    const QString disk = qEnvironmentVariable("ZELMO_SMALL_DISK");
    QVERIFY2(
        !disk.isEmpty(), "ZELMO_SMALL_DISK names no small file system: run by on-small-disk.sh");
    m_smallDisk.setPath(disk);
    QVERIFY2(m_smallDisk.exists(), qPrintable(disk));
}

// Each case starts on an empty disk, whatever the one before left.
void SaveFaultsTest::cleanup()
{
    for (const QString& name : m_smallDisk.entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
        QDir(m_smallDisk.filePath(name)).removeRecursively();
}

void SaveFaultsTest::fullDisk_data()
{
    QTest::addColumn<bool>("oldFiles");
    QTest::addColumn<qint64>("free"); // bytes left free on the disk
    QTest::addColumn<QString>("failing"); // the file whose write fails

    // 15 bytes of Lat take one block; 4 KiB free is room for it, not for Long too.
    QTest::addRow("full, over a saved site") << true << qint64(0) << "Lat";
    QTest::addRow("room for Lat only, over a saved site") << true << qint64(4096) << "Long";
    QTest::addRow("full, first save") << false << qint64(0) << "Lat";
    QTest::addRow("room for Lat only, first save") << false << qint64(4096) << "Long";
}

// The old files stay byte for byte, or none is created, and the user is told why.
void SaveFaultsTest::fullDisk()
{
    QFETCH(bool, oldFiles);
    QFETCH(qint64, free);
    QFETCH(QString, failing);

    const QString name = QStringLiteral("site-%1").arg(QTest::currentDataTag()).replace(u' ', u'-');
    QVERIFY(m_smallDisk.mkpath(name));
    QDir folder(m_smallDisk.filePath(name));
    if (oldFiles) {
        QVERIFY(writeFile(folder, QStringLiteral("Lat"), oldLat));
        QVERIFY(writeFile(folder, QStringLiteral("Long"), oldLong));
    }
    QVERIFY(fillDisk(folder, free));

    const auto error = SiteStore(folder.path()).save(paris, parisLong);
    QCOMPARE(error.value_or(QString()), message(failing, QStringLiteral("le disque est plein.")));
    QCOMPARE(readFile(folder, QStringLiteral("Lat")), oldFiles ? oldLat : missing.toLatin1());
    QCOMPARE(readFile(folder, QStringLiteral("Long")), oldFiles ? oldLong : missing.toLatin1());
    QStringList left { QStringLiteral("fill") }; // no temporary file stays behind
    if (oldFiles)
        left << QStringLiteral("Lat") << QStringLiteral("Long");
    left.sort(Qt::CaseInsensitive);
    QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden), left);

    // With room again, the same save goes through.
    QVERIFY(QFile::remove(folder.filePath(QStringLiteral("fill"))));
    QCOMPARE(SiteStore(folder.path()).save(paris, parisLong), std::nullopt);
    QCOMPARE(readFile(folder, QStringLiteral("Lat")), QByteArray("\"48\",\"51\",\"N\"\r\n"));
}

void SaveFaultsTest::fileSizeLimit_data()
{
    QTest::addColumn<SiteRecord>("lat");
    QTest::addColumn<SiteRecord>("lon");
    QTest::addColumn<QString>("failing");

    // Far beyond what a field takes from the keyboard, as the store may be given.
    const QString long2000(2000, u'7');
    QTest::addRow("Lat beyond the limit")
        << SiteRecord { long2000, "51", "N" } << parisLong << "Lat";
    QTest::addRow("Long beyond the limit") << paris << SiteRecord { "2", long2000, "E" } << "Long";
}

void SaveFaultsTest::fileSizeLimit()
{
#ifndef Q_OS_UNIX
    QSKIP("A limit on the size of a process's files is POSIX's (RLIMIT_FSIZE).");
#else
    QFETCH(SiteRecord, lat);
    QFETCH(SiteRecord, lon);
    QFETCH(QString, failing);

    QTemporaryDir dir;
    const QDir folder(dir.path());
    QVERIFY(writeFile(folder, QStringLiteral("Lat"), oldLat));
    QVERIFY(writeFile(folder, QStringLiteral("Long"), oldLong));

    // Beyond the limit a write fails with EFBIG; the signal that would end the
    // process instead is ignored, as a shell's limit leaves the program to cope.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit {};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit before = limit;
    limit.rlim_cur = 1024;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
    const auto error = SiteStore(folder.path()).save(lat, lon);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &before), 0);
    std::signal(SIGXFSZ, previous);

    QCOMPARE(error.value_or(QString()),
        message(failing, QStringLiteral("le fichier dépasse la taille permise.")));
    QCOMPARE(readFile(folder, QStringLiteral("Lat")), oldLat);
    QCOMPARE(readFile(folder, QStringLiteral("Long")), oldLong);
    QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden), (QStringList { "Lat", "Long" }));
#endif
}

QTEST_GUILESS_MAIN(SaveFaultsTest)
#include "tst_savefaults.moc"
