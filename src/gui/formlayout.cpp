// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/formlayout.h"

#include "gui/desktop/faces.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

QFont font(const QStringList& families, QFont::StyleHint kind, qreal points, bool bold, bool italic)
{
    QFont f;
    f.setFamilies(families);
    f.setStyleHint(kind);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

}

QFont sansFont(qreal points, bool bold, bool italic)
{
    return font(sansFamilies(), QFont::SansSerif, points, bold, italic);
}

QFont arialFont(qreal points, bool bold, bool italic)
{
    return font(arialFamilies(), QFont::SansSerif, points, bold, italic);
}

QFont serifFont(qreal points, bool bold, bool italic)
{
    return font(serifFamilies(), QFont::Serif, points, bold, italic);
}

void setTextColor(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    palette.setColor(QPalette::ButtonText, color);
    widget->setPalette(palette);
}

void setBackgroundColour(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    palette.setColor(QPalette::Base, color);
    widget->setPalette(palette);
}

void setBackground(QWidget* widget, const QColor& color)
{
    setBackgroundColour(widget, color);
    widget->setAutoFillBackground(true);
}

QLabel* addLabel(QWidget* parent, const char* name, QRect geometry, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop); // the text starts at the top, as drawn
    return label;
}

QPushButton* addButton(QWidget* parent, const char* name, QRect geometry, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    button->setAutoDefault(false);
    return button;
}

// The caption sits on the line at the top left, drawn by the application's style:
// the controls inside were placed for that, the column headings of the site
// group just under the line.
QGroupBox* addFrame(QWidget* parent, const char* name, QRect geometry, const QString& caption)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(QLatin1String(name));
    frame->setGeometry(geometry);
    return frame;
}

bool fitsAcross(const QLabel& label)
{
    return label.fontMetrics().horizontalAdvance(label.text()) + spareAcross() <= label.width();
}
