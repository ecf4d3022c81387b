// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

// The windows are laid out in twips, 15 to a device-independent pixel, so that
// Qt's high-DPI scaling keeps their proportions.
constexpr int twipsToPixels(int twips) { return (twips + 7) / 15; }
constexpr QRect twips(int left, int top, int width, int height)
{
    return QRect(
        twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

// The faces the windows were drawn with, MS Sans Serif, Arial and Times New Roman,
// in the families the platform has for them (gui/desktop/faces.h). Each font also
// carries the hint of its kind, sans or serif, for a system that has none of them.
QFont sansFont(qreal points, bool bold = false, bool italic = false);
QFont arialFont(qreal points, bool bold = false, bool italic = false);
QFont serifFont(qreal points, bool bold = false, bool italic = false);

void setTextColor(QWidget* widget, const QColor& color);
// The colour behind a widget's text, its frame's edge too; a field keeps its own
// shape, and what lies outside it (a rounded corner) shows the parent behind.
void setBackgroundColour(QWidget* widget, const QColor& color);
// The same, and the widget's whole rectangle filled with it: a window or a panel.
void setBackground(QWidget* widget, const QColor& color);

// Controls at their fixed places, named after the window's layout.
QLabel* addLabel(QWidget* parent, const char* name, QRect geometry, const QString& text);
QPushButton* addButton(QWidget* parent, const char* name, QRect geometry, const QString& caption);
// A frame whose etched line runs through the middle of its bold maroon caption
// (the application's style draws it so).
QGroupBox* addFrame(QWidget* parent, const char* name, QRect geometry, const QString& caption);

// Whether a label's text fits its width.
bool fitsAcross(const QLabel& label);
