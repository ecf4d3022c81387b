// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gui/mainwindow.h"

#include <QApplication>
#include <QLocale>
#include <QTest>

// The Paris example as a person types it into the main window, key by key into
// whichever control has the focus, written here once for the window tests and the
// tours: the satellite at 13 E first (the window opens there), the site cleared
// and typed as 48 51 N, 2 21 E, then Calcul.
namespace ParisSession {

inline const QString title = QStringLiteral("Satellite 13 E, site 48 51 N, 2 21 E (Paris)");

// The answer, in the locale's numbers.
inline QString azimuth() { return QLocale().toString(165.98); }
inline QString elevation() { return QLocale().toString(33); }

// pause: milliseconds after each step, for a window on a real display to follow.
inline void type(MainWindow& window, int pause = 0)
{
    const auto keys = [pause](const QString& typed) {
        for (QChar key : typed)
            QTest::keyClicks(QApplication::focusWidget(), QString(key));
        QTest::qWait(pause);
    };
    const auto tab = [pause] {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::qWait(pause);
    };
    const auto click = [&window, pause](Control control) {
        QTest::mouseClick(window.widget(control), Qt::LeftButton);
        QTest::qWait(pause);
    };
    keys(QStringLiteral("13"));
    tab(); // D3 never moves on by itself
    keys(QStringLiteral("e")); // on to Calcul by itself
    click(Button::efface); // the site afresh, whatever the files held
    keys(QStringLiteral("48")); // the 4 passes unchecked after Effacer, the 8 moves on to M
    keys(QStringLiteral("51n"));
    tab(); // nor does ns
    keys(QStringLiteral("2"));
    tab(); // a one-digit degree stays in D2
    keys(QStringLiteral("21e"));
    click(Button::Calcul);
}

}
