// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt has its own announcement from 6.8; before, the announcer stands in as a
// notification, which Qt 6.4's AT-SPI bridge tells and Orca says as it appears.
// The stand-in goes when the oldest supported Qt is 6.8.

#pragma once

#include <QObject>
#include <QString>

class QWidget;

// Gives a screen reader a text to say at once, wherever the focus is. From Qt 6.8,
// Qt's own announcement; before, the text is the name of a notification of the
// window that shows as it is announced: the AT-SPI bridge of Qt 6.4 tells that, and
// Orca says a notification that appears.
class Announcer : public QObject {
    Q_OBJECT
public:
    explicit Announcer(QWidget& window);

    void announce(const QString& text);
    QString text() const { return m_text; } // the latest announcement

private:
    QString m_text;
};
