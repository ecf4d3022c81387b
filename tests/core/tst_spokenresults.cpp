// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/spokenresults.h"

#include <QTest>

class SpokenResultsTest : public QObject {
    Q_OBJECT
private slots:
    void sentence_data();
    void sentence();
};

void SpokenResultsTest::sentence_data()
{
    QTest::addColumn<double>("azimuth");
    QTest::addColumn<double>("elevation");
    QTest::addColumn<QString>("spoken");

    // A whole azimuth or elevation is written without decimals, so 33.0 is said as "33", and
    // decimals use the French comma.
    QTest::addRow("Paris, 13° E") << 165.98 << 33.0 << "Azimut 165,98 degrés, élévation 33 degrés";
    // The unit is "degré" for 1.5 and for 0 and "degrés" for 2, 33 and -3.7.
    QTest::addRow("below 2 degrees: singular")
        << 180.0 << 1.5 << "Azimut 180 degrés, élévation 1,5 degré";
    QTest::addRow("exactly 2 degrees: plural")
        << 2.0 << 0.0 << "Azimut 2 degrés, élévation 0 degré";
    QTest::addRow("below the horizon")
        << 90.25 << -3.7 << "Azimut 90,25 degrés, élévation -3,7 degrés";
}

void SpokenResultsTest::sentence()
{
    QFETCH(double, azimuth);
    QFETCH(double, elevation);
    QFETCH(QString, spoken);

    // The locale is passed in rather than set as the default, so the sentence does not depend on
    // the machine's locale.
    QCOMPARE(SpokenResults(azimuth, elevation, QLocale(QLocale::French, QLocale::France)), spoken);
}

QTEST_APPLESS_MAIN(SpokenResultsTest)
#include "tst_spokenresults.moc"
