// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/applicationstyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>

namespace {

const QColor maroon(128, 0, 0);

// Where the caption stands in from the frame's left edge, and the room kept clear
// of the line on either side of it.
constexpr int captionIndent = 6;
constexpr int captionClearance = 2;
constexpr int lineWidth = 2;

// A frame's parts, in its own coordinates: the rectangle its line is drawn
// around, which starts at the middle of the caption's height; the caption's; and
// the room inside the line.
struct FrameParts {
    QRect line;
    QRect caption;
    QRect contents;
};

FrameParts frameParts(const QStyleOptionGroupBox& option, const QFont& font)
{
    const QFontMetrics metrics(font);
    const int height = metrics.height();
    // Wide enough for the caption followed by a space, which centres it half a
    // space to the right of its place.
    const int width = qMax(metrics.horizontalAdvance(option.text),
        metrics.size(Qt::TextShowMnemonic, option.text + u' ').width());
    FrameParts parts;
    parts.line = option.rect.adjusted(0, height / 2, 0, 0);
    parts.caption = QRect(
        option.rect.left() + captionIndent + captionClearance, option.rect.top(), width, height);
    parts.contents = parts.line.adjusted(lineWidth, lineWidth, -lineWidth, -lineWidth);
    return parts;
}

// The etched line, 2 pixels wide, from the palette's mid colour: at the top and
// left the mid colour outside and a lighter one inside, the other way round at
// the bottom and right, so that it looks cut into the window. The sides are
// painted bottom, right, left, top, the inner line one pixel short at each end.
void drawEtchedLine(QPainter& painter, const QRectF& line, const QColor& mid)
{
    const QColor light = mid.lighter();
    const qreal left = line.left();
    const qreal top = line.top();
    const qreal right = line.left() + line.width();
    const qreal bottom = line.top() + line.height();
    const qreal width = line.width();
    const qreal height = line.height();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const auto fill = [&painter](const QRectF& rect, const QColor& colour) {
        painter.setBrush(colour);
        painter.drawRect(rect);
    };
    fill(QRectF(left, bottom - 1, width, 1), light);
    fill(QRectF(left + 1, bottom - 2, width - 2, 1), mid);
    fill(QRectF(right - 1, top, 1, height), light);
    fill(QRectF(right - 2, top + 1, 1, height - 2), mid);
    fill(QRectF(left, top, 1, height), mid);
    fill(QRectF(left + 1, top + 1, 1, height - 2), light);
    fill(QRectF(left, top, width, 1), mid);
    fill(QRectF(left + 1, top + 1, width - 2, 1), light);
    painter.restore();
}

// The style's contents rectangle, given the button's whole height but its edge
// when a line of text does not fit in it.
QRect fitted(QRect contents, QRect button, const QFontMetrics& metrics)
{
    if (contents.height() >= metrics.height())
        return contents;
    constexpr int edge = 1;
    contents.setTop(button.top() + edge);
    contents.setBottom(button.bottom() - edge);
    return contents;
}

}

ApplicationStyle::ApplicationStyle(const QString& baseKey)
    : QProxyStyle(baseKey)
{
}

QFont ApplicationStyle::captionFont(const QWidget& frame)
{
    QFont font = frame.font();
    font.setBold(true);
    return font;
}

int ApplicationStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
    QStyleHintReturn* returnData) const
{
    if (hint == SH_GroupBox_TextLabelColor)
        return static_cast<int>(maroon.rgba());
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QRect ApplicationStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
    SubControl part, const QWidget* widget) const
{
    const auto* frame = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || !frame || !widget)
        return QProxyStyle::subControlRect(control, option, part, widget);
    const FrameParts parts = frameParts(*frame, captionFont(*widget));
    switch (part) {
    case SC_GroupBoxFrame:
        return parts.line;
    case SC_GroupBoxLabel:
        return parts.caption;
    case SC_GroupBoxContents:
        return parts.contents;
    default:
        return QProxyStyle::subControlRect(control, option, part, widget);
    }
}

void ApplicationStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
    QPainter* painter, const QWidget* widget) const
{
    const auto* frame = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || !frame || !widget) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QFont font = captionFont(*widget);
    const FrameParts parts = frameParts(*frame, font);
    const QRect clear = parts.caption.adjusted(-captionClearance, 0, captionClearance, 0);

    painter->save();
    if (!frame->text.isEmpty())
        painter->setClipRegion(QRegion(frame->rect) - clear);
    drawEtchedLine(*painter, parts.line, frame->palette.color(QPalette::Active, QPalette::Mid));
    painter->restore();

    if (frame->text.isEmpty())
        return;
    int alignment = Qt::AlignCenter | Qt::TextShowMnemonic;
    if (!proxy()->styleHint(SH_UnderlineShortcut, option, widget))
        alignment |= Qt::TextHideMnemonic;
    QPalette palette = frame->palette;
    palette.setBrush(QPalette::WindowText,
        QColor::fromRgba(
            static_cast<QRgb>(proxy()->styleHint(SH_GroupBox_TextLabelColor, option, widget))));
    painter->save();
    painter->setFont(font);
    proxy()->drawItemText(painter, parts.caption, alignment, palette,
        frame->state.testFlag(State_Enabled), frame->text, QPalette::WindowText);
    painter->restore();
}

QRect ApplicationStyle::subElementRect(
    SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    const QRect contents = QProxyStyle::subElementRect(element, option, widget);
    if (element != SE_PushButtonContents || !option)
        return contents;
    return fitted(contents, option->rect, option->fontMetrics);
}

// The styles draw a button's caption in the contents rectangle they compute
// themselves, not through this proxy: the label is given the fitted one here.
void ApplicationStyle::drawControl(ControlElement element, const QStyleOption* option,
    QPainter* painter, const QWidget* widget) const
{
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (element != CE_PushButtonLabel || !button || !widget) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    QStyleOptionButton label = *button;
    label.rect = fitted(button->rect, widget->rect(), button->fontMetrics);
    QProxyStyle::drawControl(element, &label, painter, widget);
}

void useApplicationStyle()
{
    if (qobject_cast<ApplicationStyle*>(QApplication::style()))
        return;
    QApplication::setStyle(new ApplicationStyle(QApplication::style()->name()));
}
