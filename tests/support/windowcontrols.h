// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/appinfo.h"
#include "core/helptext.h"
#include "gui/formlayout.h"

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>

// Every control of the three windows, one row each, the window itself first, with
// every column a window test reads: the window tests take their tables from here,
// and tst_drawnwindows checks that each control of each window has exactly one row.
struct WindowControl {
    QString window; // Zelmo, Aide or Info, as the window tests open them
    QString name;
    QString kind; // its class
    QRect place; // in twips, within its container; null: the window itself
    QString text; // caption, or a field's tooltip (also what a screen reader describes)
    QString face; // sans, arial or serif
    double points; // 0: the largest that fits, up to the window's 8.25
    bool bold;
    bool italic;
    QColor colour; // of the text; invalid: the toolkit's own
    QColor background; // behind the text; invalid: the toolkit's own
    QString spoken; // the name a screen reader says, where it is not the caption
};

inline QList<WindowControl> windowControls()
{
    const QColor standard;
    const QColor maroon(128, 0, 0);
    const QColor darkRed(192, 0, 0);
    const QColor blue(0, 0, 255);
    const QColor red(255, 0, 0);
    const QColor white(255, 255, 255);
    const QColor lightYellow(255, 255, 192);
    const QColor apricot(255, 224, 192);
    QList<WindowControl> controls;
    const auto row
        = [&controls](const char* window, const char* name, const char* kind, QRect place,
              const QString& text, const char* face, double points, bool bold, bool italic,
              const QColor& colour, const QColor& background, const QString& spoken) {
              controls.append({ QString::fromLatin1(window), QString::fromLatin1(name),
                  QString::fromLatin1(kind), place, text, QString::fromLatin1(face), points, bold,
                  italic, colour, background, spoken });
          };
    const auto text = [](const char* utf8) { return QString::fromUtf8(utf8); };

    row("Zelmo", "Zelmo", "MainWindow", QRect(), text("Vantor Azimut et Elévation"), "sans", 8.25,
        false, false, standard, standard, QString());
    row("Zelmo", "Q", "QPushButton", twips(90, 210, 855, 315), text("Quitter"), "sans", 8.25, false,
        false, standard, standard, QString());
    row("Zelmo", "Label1", "QLabel", twips(1110, 150, 4815, 405), text("VANTOR"), "serif", 18, true,
        false, darkRed, standard, QString());
    row("Zelmo", "Picture3", "QLabel", twips(6120, 60, 615, 615), QString(), "sans", 8.25, false,
        false, standard, standard, QString());
    row("Zelmo", "Frame1", "QGroupBox", twips(180, 720, 3195, 1365),
        text("Coordonnées géographiques"), "sans", 8.25, true, false, maroon, standard, QString());
    row("Zelmo", "Frame2", "QGroupBox", twips(3480, 720, 3195, 1365),
        text("Coordonnées du satellite"), "sans", 8.25, true, false, maroon, standard, QString());
    row("Zelmo", "Calcul", "QPushButton", twips(180, 2130, 6525, 345), text("Calcul"), "sans", 8.25,
        false, false, standard, standard, QString());
    row("Zelmo", "Frame3", "QGroupBox", twips(150, 2490, 6525, 795), text("Satellite"), "sans",
        8.25, true, false, maroon, standard, QString());
    row("Zelmo", "Label11", "QLabel", twips(1110, 180, 525, 195), text("degrés"), "sans", 8.25,
        false, false, standard, standard, QString());
    row("Zelmo", "Label12", "QLabel", twips(1860, 180, 585, 195), text("minutes"), "sans", 8.25,
        false, false, standard, standard, QString());
    row("Zelmo", "Label13", "QLabel", twips(2610, 180, 405, 195), text("points"), "sans", 0, false,
        false, standard, standard, QString());
    row("Zelmo", "Label2", "QLabel", twips(180, 420, 825, 285), text("Latitude"), "sans", 8.25,
        false, false, standard, standard, QString());
    row("Zelmo", "D", "QLineEdit", twips(990, 420, 765, 285), QString(), "sans", 8.25, false, false,
        blue, white, text("Latitude, degrés"));
    row("Zelmo", "M", "QLineEdit", twips(1770, 420, 765, 285), QString(), "sans", 8.25, false,
        false, blue, standard, text("Latitude, minutes"));
    row("Zelmo", "ns", "QLineEdit", twips(2550, 420, 465, 285), text("Exemple N ou S "), "sans",
        8.25, false, false, blue, standard, text("Latitude, nord ou sud"));
    row("Zelmo", "Label4", "QLabel", twips(150, 720, 825, 285), text("Longitude"), "sans", 8.25,
        false, false, standard, standard, QString());
    row("Zelmo", "D2", "QLineEdit", twips(990, 720, 765, 285), QString(), "sans", 8.25, false,
        false, blue, standard, text("Longitude, degrés"));
    row("Zelmo", "M2", "QLineEdit", twips(1770, 720, 765, 285), QString(), "sans", 8.25, false,
        false, blue, standard, text("Longitude, minutes"));
    row("Zelmo", "eo", "QLineEdit", twips(2550, 720, 465, 285), text("Exemple E ou O"), "sans",
        8.25, false, false, blue, standard, text("Longitude, est ou ouest"));
    row("Zelmo", "efface", "QPushButton", twips(150, 1080, 855, 225), text("Effacer"), "sans", 8.25,
        false, false, standard, standard, text("Effacer le site"));
    row("Zelmo", "Enreg", "QPushButton", twips(1620, 1080, 1005, 225), text("Enregistrer"), "sans",
        8.25, false, false, standard, standard, QString());
    row("Zelmo", "Label5", "QLabel", twips(150, 300, 825, 285), text("Position"), "sans", 8.25,
        false, false, standard, standard, QString());
    row("Zelmo", "D3", "QLineEdit", twips(990, 420, 1425, 285), text("Exemple: 13 ou 19.2 "),
        "sans", 9.75, false, false, darkRed, standard, text("Position du satellite"));
    row("Zelmo", "Label7", "QLabel", twips(2490, 300, 525, 255), text("degrés"), "sans", 8.25,
        false, false, standard, standard, QString());
    row("Zelmo", "Label6", "QLabel", twips(150, 600, 825, 285), text("Est/Ouest"), "sans", 8.25,
        false, false, standard, standard, QString());
    row("Zelmo", "eo2", "QLineEdit", twips(990, 720, 1425, 285), text("Exemple E ou O "), "sans",
        9.75, false, false, darkRed, standard, text("Satellite, est ou ouest"));
    row("Zelmo", "efface2", "QPushButton", twips(120, 1080, 855, 225), text("Effacer"), "sans",
        8.25, false, false, standard, standard, text("Effacer le satellite"));
    row("Zelmo", "Label3", "QLabel", twips(150, 360, 1245, 255), text("Azimut"), "sans", 8.25,
        false, false, standard, standard, QString());
    row("Zelmo", "Azdg", "QLineEdit", twips(930, 330, 1425, 285), QString(), "sans", 9.75, false,
        false, red, standard, text("Azimut"));
    row("Zelmo", "Label9", "QLabel", twips(2370, 360, 525, 255), text("degrés"), "sans", 8.25,
        false, false, standard, standard, QString());
    row("Zelmo", "Label8", "QLabel", twips(3360, 360, 1245, 255), text("Elévation"), "sans", 8.25,
        false, false, standard, standard, QString());
    row("Zelmo", "Eldg", "QLineEdit", twips(4320, 330, 1425, 285), QString(), "sans", 9.75, false,
        false, red, standard, text("Elévation"));
    row("Zelmo", "Label10", "QLabel", twips(5760, 360, 525, 255), text("degrés"), "sans", 8.25,
        false, false, standard, standard, QString());

    row("Aide", "Aide", "HelpWindow", QRect(), text("Aide"), "sans", 8.25, false, false, standard,
        lightYellow, QString());
    row("Aide", "Command1", "QPushButton", twips(3150, 6630, 435, 435), text("OK"), "sans", 8.25,
        false, false, standard, standard, QString());
    row("Aide", "Label1", "QLabel", twips(30, 480, 6705, 5955),
        QString(HelpText()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), "arial", 9.75,
        false, false, QColor(0, 0, 192), lightYellow, QString());
    row("Aide", "Label2", "QLabel", twips(1110, 30, 4545, 405), text("Vantor Géostationnaires"),
        "serif", 14.25, true, false, darkRed, lightYellow, QString());

    row("Info", "Infos", "AboutWindow", QRect(), text("Info"), "sans", 8.25, false, false, standard,
        standard, QString());
    row("Info", "Picture1", "QWidget", twips(0, 0, 5175, 4095), QString(), "sans", 8.25, false,
        false, standard, apricot, text("À propos de Zelmo"));
    row("Info", "Label1", "QLabel", twips(120, 120, 4935, 375), text("VANTOR"), "serif", 18, true,
        false, standard, apricot, QString());
    row("Info", "Label2", "QLabel", twips(360, 480, 4335, 255), QString(29, u'_'), "sans", 8.25,
        false, false, standard, apricot, QString());
    row("Info", "Label8", "QLabel", twips(360, 720, 4335, 255), QString(), "sans", 8.25, false,
        false, standard, apricot, QString());
    row("Info", "Label4", "QLabel", twips(360, 960, 4335, 495),
        QStringLiteral("Zelmo, version ") + AppInfo::version(), "serif", 12, true, true, standard,
        apricot, QString());
    row("Info", "Label3", "QLabel", twips(360, 1440, 4335, 255), QString(), "sans", 8.25, false,
        false, standard, apricot, QString());
    row("Info", "Label5", "QLabel", twips(360, 1680, 4335, 495),
        text("Pointage des antennes satellite"), "serif", 12, true, false, standard, apricot,
        QString());
    row("Info", "Label7", "QLabel", twips(360, 2160, 4335, 615), text("Azimut et Elévation"),
        "serif", 18, true, false, standard, apricot, QString());
    row("Info", "Label6", "QLabel", twips(360, 2760, 4335, 255), QString(), "sans", 8.25, false,
        false, standard, apricot, QString());
    row("Info", "Label9", "QLabel", twips(360, 3000, 4335, 375), text("Réalisé par l'équipe Zelmo"),
        "sans", 9.75, true, true, standard, apricot, QString());
    row("Info", "Command1", "QPushButton", twips(2190, 3480, 645, 495), text("OK"), "sans", 8.25,
        false, false, standard, standard, QString());
    return controls;
}
