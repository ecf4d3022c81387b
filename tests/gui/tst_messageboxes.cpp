// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

// Every message box the program shows carries the globe in its title bar, as its
// main window does: the one shown at start-up, before the window has appeared and
// with no window to take an icon from, and those of Calcul and of a save. The
// program's own window and desktop, no recorder: the boxes are the real ones.
// Under Windows, the icons the box's window hands to the system are read back too,
// the ones its title bar, Alt+Tab and the task bar draw.
#include "gui/mainwindow.h"
#include "support/sitefiles.h"
#include "support/widgetstestmain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTransform>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include <cstdlib>
#include <optional>

namespace {

// What a box showed while it was open.
struct SeenBox {
    QString text;
    QIcon icon;
    QImage systemSmall; // Windows only: the window's own icons, as the system has them
    QImage systemBig;
};

// The globe's image of that size, as scripts/make-icons.py drew it.
QImage globe(int size)
{
    return QImage(QStringLiteral(":/reference/globe-%1.png").arg(size))
        .convertToFormat(QImage::Format_ARGB32);
}

QImage iconImage(const QIcon& icon, int size)
{
    return icon.pixmap(QSize(size, size), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
}

// How far two images of one size are apart: the mean difference of their pixels'
// channels, colours weighed by alpha, in 0..255; -1 for images of two sizes.
double apart(const QImage& image, const QImage& other)
{
    if (image.size() != other.size() || image.isNull())
        return -1;
    const QImage a = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage b = other.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    double total = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            total += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q))
                + std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
        }
    }
    return total / (4.0 * a.width() * a.height());
}

// Watches for the next message box, reads it and closes it with its OK button.
class BoxWatch {
public:
    BoxWatch()
    {
        QObject::connect(&m_poll, &QTimer::timeout, &m_poll, [this] { look(); });
        m_poll.start(10);
    }
    const std::optional<SeenBox>& seen() const { return m_seen; }

private:
    void look()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        m_poll.stop();
        SeenBox seen { box->text(), box->windowIcon(), {}, {} };
#ifdef Q_OS_WIN
        const auto handle = reinterpret_cast<HWND>(box->winId());
        const auto systemIcon = [handle](WPARAM which) {
            const auto icon = reinterpret_cast<HICON>(SendMessageW(handle, WM_GETICON, which, 0));
            return icon ? QImage::fromHICON(icon) : QImage();
        };
        seen.systemSmall = systemIcon(ICON_SMALL);
        seen.systemBig = systemIcon(ICON_BIG);
#endif
        m_seen = seen;
        box->button(QMessageBox::Ok)->click();
    }

    QTimer m_poll;
    std::optional<SeenBox> m_seen;
};

}

class MessageBoxesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void carryTheGlobe_data();
    void carryTheGlobe();
};

void MessageBoxesTest::initTestCase()
{
    QCOMPARE(globe(16).size(), QSize(16, 16));
    QCOMPARE(globe(32).size(), QSize(32, 32));
    // The measure tells the globe from another picture: turned left to right, its
    // continents move and it is far from itself. (Turned by a transform: Qt 6.9
    // renamed QImage's mirroring, and Qt 6.11 warns at the old name.)
    QVERIFY(apart(globe(32), globe(32).transformed(QTransform::fromScale(-1, 1))) > 10);
    // No start-up: the box takes the globe from its window, not from the application.
    QVERIFY(QApplication::windowIcon().isNull());
}

void MessageBoxesTest::carryTheGlobe_data()
{
    QTest::addColumn<QByteArray>("lat"); // what Lat holds; empty: no Lat
    QTest::addColumn<bool>("folderInTheWay"); // a folder named Lat
    QTest::addColumn<QString>("button"); // clicked once the window shows; empty: none
    QTest::addColumn<QString>("text"); // what the box says, in part

    const QByteArray letterWithNoDegrees("\"\",\"\",\"N\"\r\n");
    QTest::addRow("at start-up: a loaded letter with no degrees")
        << letterWithNoDegrees << false << QString() << QStringLiteral("Remplir la case degrés.");
    QTest::addRow("Calcul with the satellite fields empty")
        << QByteArray() << false << QStringLiteral("Calcul")
        << QStringLiteral("Remplir les cases des coordonées satellite");
    QTest::addRow("a save that cannot be written")
        << QByteArray() << true << QStringLiteral("Enreg")
        << QStringLiteral("un dossier porte déjà ce nom.");
}

void MessageBoxesTest::carryTheGlobe()
{
    QFETCH(QByteArray, lat);
    QFETCH(bool, folderInTheWay);
    QFETCH(QString, button);
    QFETCH(QString, text);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QDir dir(folder.path());
    if (!lat.isEmpty())
        QVERIFY(writeFile(dir, QStringLiteral("Lat"), lat));
    if (folderInTheWay)
        QVERIFY(dir.mkdir(QStringLiteral("Lat")));

    BoxWatch watch;
    MainWindow window(folder.path());
    if (!button.isEmpty()) {
        QVERIFY(!watch.seen());
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::mouseClick(window.findChild<QPushButton*>(button), Qt::LeftButton);
    }
    // qWaitFor, not QTRY_VERIFY: Qt 6.8's macro narrows its timeout, which warnings
    // as errors refuse.
    QVERIFY(QTest::qWaitFor([&] { return watch.seen().has_value(); }, 30000));
    const SeenBox seen = watch.seen().value_or(SeenBox {});
    QVERIFY2(seen.text.contains(text), qPrintable(seen.text));

    QVERIFY(seen.icon.availableSizes().contains(QSize(16, 16)));
    QVERIFY(seen.icon.availableSizes().contains(QSize(32, 32)));
    QCOMPARE(iconImage(seen.icon, 16), globe(16));
    QCOMPARE(iconImage(seen.icon, 32), globe(32));
#ifdef Q_OS_WIN
    // The sizes the system asks for at 100 %: 16 pixels in the title bar, 32 for
    // Alt+Tab. A few levels apart at most: the system's icons keep the alpha as
    // Windows rounds it.
    const int small = GetSystemMetrics(SM_CXSMICON);
    const int big = GetSystemMetrics(SM_CXICON);
    QCOMPARE(seen.systemSmall.size(), QSize(small, small));
    QCOMPARE(seen.systemBig.size(), QSize(big, big));
    if (small == 16)
        QVERIFY2(apart(seen.systemSmall, globe(16)) >= 0 && apart(seen.systemSmall, globe(16)) < 2,
            qPrintable(QString::number(apart(seen.systemSmall, globe(16)))));
    if (big == 32)
        QVERIFY2(apart(seen.systemBig, globe(32)) >= 0 && apart(seen.systemBig, globe(32)) < 2,
            qPrintable(QString::number(apart(seen.systemBig, globe(32)))));
#endif
}

ZELMO_WIDGETS_TEST_MAIN(MessageBoxesTest)
#include "tst_messageboxes.moc"
