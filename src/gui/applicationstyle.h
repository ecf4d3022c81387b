// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

// The program's look, drawn for the whole application by one style over the
// desktop's own, which draws everything else.
//
// Frames: the caption in bold maroon at the top left, 6 pixels in and 2 pixels
// clear of the line on either side; the frame's etched line, 2 pixels, runs
// through the middle of the caption. The frame keeps its window's font for the
// controls inside it: only its caption is bold.
//
// Buttons: the window's small buttons are 15 pixels high (225 twips), as drawn.
// The Windows style keeps a margin inside the bevel that leaves less than a line
// of text there, and clips the caption to what is left: "Effacer" would lose the
// top of its letters. For a caption that does not fit, the margins give way: it
// gets the button's whole height but its one-pixel edge, and keeps the style's
// margins across.
class ApplicationStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Over the style the application would have had, by its key.
    explicit ApplicationStyle(const QString& baseKey);

    // The font a frame's caption is drawn in: the frame's own, in bold.
    static QFont captionFont(const QWidget& frame);

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
        QStyleHintReturn* returnData) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
        const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
        QPainter* painter, const QWidget* widget) const override;
    QRect subElementRect(
        SubElement element, const QStyleOption* option, const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget) const override;
};

// Makes ApplicationStyle the application's style, over the one it has; once the
// application exists and before its first window. Again, it does nothing.
void useApplicationStyle();
