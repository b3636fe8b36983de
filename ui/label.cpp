// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "ui/label.h"

#include "ui/colours.h"
#include "ui/crisp_lines.h"
#include "ui/fonts.h"
#include "ui/text.h"
#include "ui/units.h"

#include <QMouseEvent>
#include <QPainter>

// Sets up a QLabel from a twip rectangle and a style, then adds line breaks, font fitting, a click
// signal and a border. With a border, the one-pixel margins shrink both the room the text is laid
// out in and the room fitFont measures, so text keeps off the outline that paintEvent draws last.
// fitFont works on the text and font held when it is called, so it belongs after setText.
Label::Label(QWidget *parent, const std::string &text, int left, int top, int width, int height,
             const Style &style, const char *name)
    : QLabel(parent)
    , m_border(style.border)
{
    if (name)
        setObjectName(QLatin1String(name));
    setGeometry(twipRect(left, top, width, height));
    setFont(style.font);
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    const Qt::Alignment horizontal = style.align == Align::Centre ? Qt::AlignHCenter
                                   : style.align == Align::Right  ? Qt::AlignRight
                                                                  : Qt::AlignLeft;
    setAlignment(horizontal | Qt::AlignTop);

    QPalette p = palette();
    p.setColor(QPalette::WindowText, toQColor(style.textColour));
    if (style.background) {
        p.setColor(QPalette::Window, toQColor(*style.background));
        setAutoFillBackground(true);
    } else {
        setAutoFillBackground(false);
    }
    setPalette(p);
    if (m_border)
        setContentsMargins(1, 1, 1, 1);
    setText(text);
}

void Label::setText(const std::string &text)
{
    QLabel::setText(withLineBreaks(text));
}

void Label::fitFont(const std::string &widest)
{
    const QRect room = contentsRect();
    QFont f = font();
    const auto fits = [&] {
        const QFontMetrics metrics(f);
        if (!widest.empty())
            return metrics.horizontalAdvance(fromUtf8(widest)) <= room.width();
        // Wrapped to the label's width, so only the height decides here.
        return metrics.boundingRect(room, Qt::TextWordWrap | alignment(), text()).height() <= room.height();
    };
    if (fits())
        return;
    f.setStretch(QFont::Condensed);
    // pixelSize() is -1 for a font sized in points, so the unit last set picks the loop.
    if (f.pixelSize() > 0) {
        // Laid out smaller, in whole pixels (ui/fonts.h), down to 6 points at that scale.
        QFont smallestFont = f;
        smallestFont.setPointSizeF(6);
        const int smallest = atLayoutScale(smallestFont).pixelSize();
        while (!fits() && f.pixelSize() > smallest)
            f.setPixelSize(f.pixelSize() - 1);
    } else {
        // From 8 points this takes at most eight steps, 7.75 down to 6, and ends there even if the
        // text still does not fit.
        while (!fits() && f.pointSizeF() > 6)
            f.setPointSizeF(f.pointSizeF() - 0.25);
    }
    setFont(f);
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    // Qt sends the release to the widget that was pressed, so letting go outside the label gives
    // no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

void Label::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!m_border)
        return;
    QPainter painter(this);
    drawCrispOutline(painter, rect(), 1, Qt::black);
}
