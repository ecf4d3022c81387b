// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

// The images shown at start-up, read from their PAM files: the same pixels as the
// PNG files they were made from, and nothing at all from a file of another kind
// or cut short.
#include "gui/pamimage.h"

#include <QTest>

namespace {

QByteArray pam(const QByteArray& header, const QByteArray& pixels)
{
    return "P7\n" + header + "ENDHDR\n" + pixels;
}

const QByteArray twoByOne = "WIDTH 2\nHEIGHT 1\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\n";
// A red pixel half seen, then a blue one whole.
const QByteArray twoPixels("\xff\x00\x00\x80\x00\x00\xff\xff", 8);

}

class PamImageTest : public QObject {
    Q_OBJECT
private slots:
    void sameAsTheirPngFiles_data();
    void sameAsTheirPngFiles();
    void channelsInTheirOrder();
    void otherFilesGiveNoImage_data();
    void otherFilesGiveNoImage();
};

void PamImageTest::sameAsTheirPngFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addRow("window icon, 16 pixels") << "globe-16";
    QTest::addRow("window icon, 32 pixels") << "globe-32";
    QTest::addRow("main window's picture") << "globe-picture";
}

// scripts/make-icons.py writes each PAM file from its PNG file; a PNG changed alone
// fails here.
void PamImageTest::sameAsTheirPngFiles()
{
    QFETCH(QString, name);
    const QImage image = resourcePamImage(QStringLiteral(":/%1.pam").arg(name));
    const QImage png(QStringLiteral(":/reference/%1.png").arg(name));
    QVERIFY(!png.isNull());
    QCOMPARE(image.size(), png.size());
    QCOMPARE(
        image.convertToFormat(QImage::Format_ARGB32), png.convertToFormat(QImage::Format_ARGB32));
}

void PamImageTest::channelsInTheirOrder()
{
    const QImage image = pamImage(pam(twoByOne, twoPixels));
    QCOMPARE(image.size(), QSize(2, 1));
    QCOMPARE(image.pixel(0, 0), qRgba(255, 0, 0, 128));
    QCOMPARE(image.pixel(1, 0), qRgba(0, 0, 255, 255));
}

void PamImageTest::otherFilesGiveNoImage_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QByteArray p6 = pam(twoByOne, twoPixels);
    p6[1] = '6';
    QTest::addRow("another Netpbm kind") << p6;
    QTest::addRow("no end of header") << QByteArray("P7\n" + twoByOne + twoPixels);
    QTest::addRow("one byte missing") << pam(twoByOne, twoPixels.chopped(1));
    QTest::addRow("one byte left over") << pam(twoByOne, twoPixels + 'x');
    QTest::addRow("three channels")
        << pam("WIDTH 2\nHEIGHT 1\nDEPTH 3\nMAXVAL 255\nTUPLTYPE RGB\n", twoPixels.left(6));
    QTest::addRow("16 bits a channel")
        << pam("WIDTH 1\nHEIGHT 1\nDEPTH 4\nMAXVAL 65535\nTUPLTYPE RGB_ALPHA\n", twoPixels);
    QTest::addRow("grey") << pam(
        "WIDTH 2\nHEIGHT 1\nDEPTH 4\nMAXVAL 255\nTUPLTYPE GRAYSCALE\n", twoPixels);
    QTest::addRow("no width") << pam("HEIGHT 1\nDEPTH 4\nMAXVAL 255\n", twoPixels);
    QTest::addRow("width not a number")
        << pam("WIDTH two\nHEIGHT 1\nDEPTH 4\nMAXVAL 255\n", twoPixels);
    QTest::addRow("unknown keyword") << pam(twoByOne + "LAYERS 1\n", twoPixels);
    QTest::addRow("a line of three words")
        << pam("WIDTH 2 2\nHEIGHT 1\nDEPTH 4\nMAXVAL 255\n", twoPixels);
    QTest::addRow("wider than any image of ours")
        << pam("WIDTH 100000\nHEIGHT 1\nDEPTH 4\nMAXVAL 255\n", twoPixels);
    QTest::addRow("no header lines") << QByteArray("P7\nENDHDR\n" + twoPixels);
    QTest::addRow("empty") << QByteArray();
}

void PamImageTest::otherFilesGiveNoImage()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(pamImage(bytes).isNull());
}

QTEST_GUILESS_MAIN(PamImageTest)
#include "tst_pamimage.moc"
