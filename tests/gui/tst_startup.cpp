// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's start-up, step by step. It runs once, as the program runs it, on
// an application that a dark desktop has given its scheme and that has nothing of
// the program's yet; each row is one step's effect, and fails when that step is
// left out. It runs twice: with a dark scheme set by the test, and on a real dark
// desktop's platform theme.
#include "core/appinfo.h"
#include "gui/startup.h"

#include <QApplication>
#include <QIcon>
#include <QPalette>
#include <QTest>

namespace {

QString translatedCancel() { return QCoreApplication::translate("QPlatformTheme", "Cancel"); }

// The sizes an icon has, "16x16 32x32"; empty for no icon.
QString iconSizes(const QIcon& icon)
{
    QStringList sizes;
    for (const QSize size : icon.availableSizes())
        sizes << QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    return sizes.join(u' ');
}

QString paletteKind()
{
    const QPalette palette = QApplication::palette();
    return palette.color(QPalette::Window).lightness()
            < palette.color(QPalette::WindowText).lightness()
        ? QStringLiteral("dark")
        : QStringLiteral("light");
}

}

class StartUpTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void eachStep_data();
    void eachStep();
};

void StartUpTest::initTestCase()
{
    // A dark scheme, as a desktop applies it before the program's first line: the
    // desktop's own where the test runs on one (tests/support/on-dark-desktop.sh),
    // else one set here.
    if (!qEnvironmentVariableIsSet("ZELMO_DARK_DESKTOP")) {
        QPalette dark(QColor(60, 60, 60));
        dark.setColor(QPalette::Window, QColor(40, 40, 40));
        dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
        QApplication::setPalette(dark);
    }
    QCOMPARE(paletteKind(), QStringLiteral("dark"));
    QCOMPARE(translatedCancel(), QStringLiteral("Cancel"));
    QVERIFY(QCoreApplication::applicationName() != AppInfo::title());
    QVERIFY(QGuiApplication::desktopFileName() != AppInfo::appId());
    QVERIFY(QApplication::windowIcon().isNull());

    startUp(*qApp);
}

void StartUpTest::eachStep_data()
{
    QTest::addColumn<QString>("seen");
    QTest::addColumn<QString>("expected");

    QTest::newRow("the program's name") << QCoreApplication::applicationName() << AppInfo::title();
    QTest::newRow("its version") << QCoreApplication::applicationVersion() << AppInfo::version();
    QTest::newRow("its desktop entry") << QGuiApplication::desktopFileName() << AppInfo::appId();
    QTest::newRow("the globe for a window with no icon of its own")
        << iconSizes(QApplication::windowIcon()) << QStringLiteral("16x16 32x32");
    QTest::newRow("Qt's texts in French") << translatedCancel() << QStringLiteral("Annuler");
    QTest::newRow("the light palette on a dark desktop")
        << paletteKind() << QStringLiteral("light");
}

void StartUpTest::eachStep()
{
    QFETCH(QString, seen);
    QFETCH(QString, expected);
    QCOMPARE(seen, expected);
}

QTEST_MAIN(StartUpTest)
#include "tst_startup.moc"
