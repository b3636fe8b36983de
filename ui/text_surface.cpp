// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "ui/text_surface.h"

#include "ui/colours.h"
#include "ui/text.h"
#include "ui/units.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <array>
#include <utility>

namespace {
// Weights per thousand of the letters a-z and the blank, as fonts state their
// average width (OS/2 table, version 1).
constexpr std::array<std::pair<char, int>, 27> gewichte{{
    {'a', 64}, {'b', 14}, {'c', 27}, {'d', 35}, {'e', 100}, {'f', 20}, {'g', 14},
    {'h', 42}, {'i', 63}, {'j', 3},  {'k', 6},  {'l', 35},  {'m', 20}, {'n', 56},
    {'o', 56}, {'p', 17}, {'q', 4},  {'r', 49}, {'s', 56},  {'t', 71}, {'u', 31},
    {'v', 10}, {'w', 18}, {'x', 3},  {'y', 18}, {'z', 2},   {' ', 166},
}};
}  // namespace

double columnUnit(const QFontMetricsF &metrics)
{
    double summe = 0;
    for (const auto &[zeichen, gewicht] : gewichte)
        summe += gewicht * metrics.horizontalAdvance(QChar::fromLatin1(zeichen));
    return summe / 1000.0;
}

double columnStart(const QFontMetricsF &metrics, int column)
{
    return (column - 1) * columnUnit(metrics);
}

double lineEnd(const QFontMetricsF &metrics, const TextLine &line)
{
    if (line.isEmpty())
        return 0;
    return columnStart(metrics, line.column) + metrics.horizontalAdvance(fromUtf8(line.text));
}

QFont overlayFont(const QFont &font)
{
    QFont bold = font;
    bold.setBold(true);
    return bold;
}

OverlayPlace overlayPlace(const QFontMetricsF &metrics, const QFontMetricsF &overlayMetrics,
                          const TextLine &line, const TextOverlay &overlay)
{
    // Measured through the line's own text: a digit is not as wide as a blank.
    const double start = columnStart(metrics, line.column);
    const auto bis = [&](std::size_t end) {
        return start + metrics.horizontalAdvance(fromUtf8(line.text.substr(0, end)));
    };
    OverlayPlace p;
    p.gapLeft = bis(overlay.begin);
    p.gapRight = bis(overlay.end);
    const double platz = p.gapRight - p.gapLeft;
    const double breite = overlayMetrics.horizontalAdvance(fromUtf8(overlay.text));
    if (breite > platz && breite > 0)
        p.scale = std::max(0.0, platz) / breite;
    p.width = breite * p.scale;
    p.left = overlay.align == TextOverlay::Align::Right ? p.gapRight - p.width
                                                        : p.gapLeft + (platz - p.width) / 2;
    return p;
}

void drawTextLine(QPainter &painter, const TextLine &line, double top, const QColor &textColour,
                  const QColor &overlayColour)
{
    if (line.isEmpty())
        return;
    const QFont font = painter.font();
    const QFontMetricsF metrics(font, painter.device());
    const double grundlinie = top + metrics.ascent();
    painter.setPen(textColour);
    painter.drawText(QPointF(columnStart(metrics, line.column), grundlinie), fromUtf8(line.text));
    if (line.overlays.empty())
        return;

    const QFont fett = overlayFont(font);
    const QFontMetricsF fettMetrics(fett, painter.device());
    painter.save();
    painter.setFont(fett);
    painter.setPen(overlayColour);
    for (const TextOverlay &o : line.overlays) {
        const OverlayPlace p = overlayPlace(metrics, fettMetrics, line, o);
        painter.save();
        painter.translate(p.left, grundlinie);
        if (p.scale < 1)
            painter.scale(p.scale, p.scale);
        painter.drawText(QPointF(0, 0), fromUtf8(o.text));
        painter.restore();
    }
    painter.restore();
}

void TextOutput::write(const std::vector<TextLine> &lines)
{
    for (const TextLine &line : lines) {
        if (line.isEmpty())
            emptyLine();
        else
            textLine(line.column, line.text);
    }
}

TextSurface::TextSurface(QWidget *parent, const QFont &font, std::uint32_t colour,
                         std::uint32_t overlayColour)
    : QWidget(parent)
    , m_colour(toQColor(colour))
    , m_overlayColour(toQColor(overlayColour))
{
    setFont(font);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(parent->rect());
    lower();
    // The sheet is drawn, not made of labels: a screen reader gets its lines this way.
    setAccessibleName(QStringLiteral("Arbeitsblatt"));
}

void TextSurface::written()
{
    QStringList zeilen;
    for (const TextLine &line : m_lines)
        zeilen << fromUtf8(line.shownText());
    setAccessibleDescription(zeilen.join(QLatin1Char('\n')));

    const QFontMetricsF metrics(font(), this);
    double breitest = 0;
    double unten = 0;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        if (m_lines[i].isEmpty())
            continue;
        breitest = std::max(breitest, lineEnd(metrics, m_lines[i]));
        unten = static_cast<double>(i) * metrics.lineSpacing() + metrics.height();
    }
    const QRectF bereich = fitArea();
    m_scale = 1;
    if (breitest > bereich.right())
        m_scale = std::min(m_scale, bereich.right() / breitest);
    if (unten > bereich.bottom())
        m_scale = std::min(m_scale, bereich.bottom() / unten);
    update();
}

QRectF TextSurface::fitArea() const
{
    const double rand = px(240);
    return QRectF(0, 0, std::max(0.0, width() - rand), std::max(0.0, height() - rand));
}

void TextSurface::clear()
{
    m_lines.clear();
    written();
}

void TextSurface::emptyLine()
{
    m_lines.push_back(TextLine::empty());
    written();
}

void TextSurface::textLine(int column, const std::string &text)
{
    m_lines.push_back(TextLine::at(column, text));
    written();
}

void TextSurface::write(const std::vector<TextLine> &lines)
{
    m_lines.insert(m_lines.end(), lines.begin(), lines.end());
    written();
}

double TextSurface::lineHeight() const
{
    return QFontMetricsF(font(), this).lineSpacing();
}

QRectF TextSurface::overlayArea(std::size_t index, std::size_t k) const
{
    const QFont f = font();
    const QFontMetricsF metrics(f, this);
    const TextLine &line = m_lines.at(index);
    const OverlayPlace p = overlayPlace(metrics, QFontMetricsF(overlayFont(f), this), line, line.overlays.at(k));
    const double oben = sheetPosition(index).y();
    return QRectF(shown(QPointF(p.gapLeft, oben)), shown(QPointF(p.gapRight, oben + metrics.lineSpacing())));
}

QPointF TextSurface::sheetPosition(std::size_t index) const
{
    const QFontMetricsF metrics(font(), this);
    const TextLine &line = m_lines.at(index);
    return {line.isEmpty() ? 0.0 : columnStart(metrics, line.column),
            static_cast<double>(index) * metrics.lineSpacing()};
}

void TextSurface::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Where the sheet fits, it is drawn exactly as it always was.
    if (m_scale < 1)
        painter.scale(m_scale, m_scale);
    painter.setFont(font());
    for (std::size_t i = 0; i < m_lines.size(); ++i)
        drawTextLine(painter, m_lines[i], sheetPosition(i).y(), m_colour, m_overlayColour);
}

void TextSurface::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    written();
}
