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
constexpr std::array<std::pair<char, int>, 27> weights{{
    {'a', 64}, {'b', 14}, {'c', 27}, {'d', 35}, {'e', 100}, {'f', 20}, {'g', 14}, {'h', 42}, {'i', 63},
    {'j', 3},  {'k', 6},  {'l', 35}, {'m', 20}, {'n', 56},  {'o', 56}, {'p', 17}, {'q', 4},  {'r', 49},
    {'s', 56}, {'t', 71}, {'u', 31}, {'v', 10}, {'w', 18},  {'x', 3},  {'y', 18}, {'z', 2},  {' ', 166},
}};
}  // namespace

double columnUnit(const QFontMetricsF &metrics)
{
    double sum = 0;
    for (const auto &[character, weight] : weights)
        sum += weight * metrics.horizontalAdvance(QChar::fromLatin1(character));
    return sum / 1000.0;
}

double columnStart(const QFontMetricsF &metrics, int column)
{
    return (column - 1) * columnUnit(metrics);
}

QFont overlayFont(const QFont &font)
{
    QFont bold = font;
    bold.setBold(true);
    return bold;
}

LineLayout layOutLine(const QFontMetricsF &metrics, const QFontMetricsF &overlayMetrics, const TextLine &line)
{
    LineLayout l;
    if (line.isEmpty())
        return l;
    l.start = columnStart(metrics, line.column);
    const auto upTo = [&](std::size_t end) {
        return l.start + metrics.horizontalAdvance(fromUtf8(line.text.substr(0, end)));
    };
    const double rounding = columnUnit(metrics) / 16;
    const double blank = metrics.horizontalAdvance(QLatin1Char(' '));
    double shifted = 0;
    for (const TextOverlay &o : line.overlays) {
        OverlayPlace p;
        p.gapLeft = upTo(o.begin) + shifted;
        const double space = upTo(o.end) + shifted - p.gapLeft;
        p.width = overlayMetrics.horizontalAdvance(fromUtf8(o.text));
        double room = space;
        // Right-aligned before a word (a unit: "h", "min", "Uhr"), an answer keeps half a
        // blank or more to it and to a word before the gap ("6 h 28 min", not "6h28min"),
        // and may take half of a blank before the gap.
        int sides = 0;
        double slack = 0;
        if (o.align == TextOverlay::Align::Right && o.end < line.text.size() && line.text[o.end] != ' ') {
            const bool wordBefore = o.begin > 0 && line.text[o.begin - 1] != ' ';
            sides = 1 + int(wordBefore);
            slack = o.begin > 0 && !wordBefore ? blank / 2 : 0;
        }
        if (o.align == TextOverlay::Align::Centre) {
            std::size_t from = o.begin;
            std::size_t blanksEnd = o.end;
            while (from > 0 && line.text[from - 1] == ' ')
                --from;
            while (blanksEnd < line.text.size() && line.text[blanksEnd] == ' ')
                ++blanksEnd;
            room = upTo(blanksEnd) - upTo(from) - blank;
        } else {
            room = space + slack - sides * blank / 2;
        }
        if (o.align == TextOverlay::Align::Centre && p.width - room > rounding
            && l.start - blank >= p.width) {
            // A title too wide for its blanks stands before the line's first word, in its
            // indentation: the words keep their places, on the task sheet too.
            p.gapRight = p.gapLeft + space;
            p.left = l.start - blank - p.width;
            l.overlays.push_back(p);
            continue;
        }
        if (p.width - room > rounding)
            p.added = p.width - room;
        p.gapRight = p.gapLeft + space + p.added;
        if (o.align == TextOverlay::Align::Right) {
            // Up to a blank before the word after it, what is left shared with the word before.
            const double spare = p.gapRight - p.gapLeft + slack - p.width;
            const double apart = sides > 0 ? std::clamp(spare / sides, 0.0, blank) : 0;
            p.left = p.gapRight - apart - p.width;
        } else {
            p.left = p.gapLeft + (p.gapRight - p.gapLeft - p.width) / 2;
        }
        shifted += p.added;
        l.widened = l.widened || p.added > 0;
        l.overlays.push_back(p);
    }
    l.end = upTo(line.text.size()) + shifted;
    return l;
}

double lineEnd(const QFontMetricsF &metrics, const QFontMetricsF &overlayMetrics, const TextLine &line)
{
    return layOutLine(metrics, overlayMetrics, line).end;
}

QSizeF textExtent(const QFont &font, const QPaintDevice *device, const std::vector<TextLine> &lines)
{
    const QFontMetricsF metrics(font, device);
    const QFontMetricsF overlayMetrics(overlayFont(font), device);
    QSizeF extent;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].isEmpty())
            continue;
        extent.setWidth(std::max(extent.width(), lineEnd(metrics, overlayMetrics, lines[i])));
        extent.setHeight(static_cast<double>(i) * metrics.lineSpacing() + metrics.height());
    }
    return extent;
}

namespace {
// The part of a line an overlay covers, drawn `width` wide from `left`: its runs of
// underscores drawn longer, what else it holds (the point of "__.__", blanks) as it is.
void drawPart(QPainter &painter, const QFontMetricsF &metrics, const QString &part, double left,
              double baseline, double width)
{
    std::vector<QString> runs;
    double underscores = 0;
    for (const QChar c : part) {
        const bool underscore = c == QLatin1Char('_');
        if (runs.empty() || (runs.back().front() == QLatin1Char('_')) != underscore)
            runs.emplace_back();
        runs.back() += c;
        if (underscore)
            underscores += metrics.horizontalAdvance(c);
    }
    const double extra = width - metrics.horizontalAdvance(part);
    const double stretch = underscores > 0 ? (underscores + extra) / underscores : 1;
    double x = left;
    for (const QString &run : runs) {
        const double b = metrics.horizontalAdvance(run);
        if (run.front() == QLatin1Char('_') && stretch != 1) {
            painter.save();
            painter.translate(x, baseline);
            painter.scale(stretch, 1);
            painter.drawText(QPointF(0, 0), run);
            painter.restore();
            x += b * stretch;
        } else {
            painter.drawText(QPointF(x, baseline), run);
            x += b;
        }
    }
}

// The line's text with its overlays' parts laid out as wide as `layout` makes them: the
// text between them in pieces, each from where the part before it ends. Where the
// overlays are shown, their parts are left out: an answer covers its whole gap.
void drawInPieces(QPainter &painter, const QFontMetricsF &metrics, const TextLine &line,
                  const LineLayout &layout, double baseline)
{
    std::size_t from = 0;
    double x = layout.start;
    for (std::size_t k = 0; k < line.overlays.size(); ++k) {
        const TextOverlay &o = line.overlays[k];
        const OverlayPlace &p = layout.overlays[k];
        painter.drawText(QPointF(x, baseline), fromUtf8(line.text.substr(from, o.begin - from)));
        if (!line.overlaysShown)
            drawPart(painter, metrics, fromUtf8(line.text.substr(o.begin, o.end - o.begin)), p.gapLeft,
                     baseline, p.gapRight - p.gapLeft);
        x = p.gapRight;
        from = o.end;
    }
    painter.drawText(QPointF(x, baseline), fromUtf8(line.text.substr(from)));
}
}  // namespace

void drawTextLine(QPainter &painter, const TextLine &line, double top, const QColor &textColour,
                  const QColor &overlayColour)
{
    if (line.isEmpty())
        return;
    const QFont font = painter.font();
    const QFont boldFont = overlayFont(font);
    const QFontMetricsF metrics(font, painter.device());
    const QFontMetricsF boldMetrics(boldFont, painter.device());
    const LineLayout layout = layOutLine(metrics, boldMetrics, line);
    const double baseline = top + metrics.ascent();
    painter.setPen(textColour);
    // Where nothing is widened and no answer is shown, the line is drawn in one piece, as
    // it always was.
    if (layout.widened || (line.overlaysShown && !line.overlays.empty()))
        drawInPieces(painter, metrics, line, layout, baseline);
    else
        painter.drawText(QPointF(layout.start, baseline), fromUtf8(line.text));
    if (line.overlays.empty() || !line.overlaysShown)
        return;

    painter.save();
    painter.setFont(boldFont);
    painter.setPen(overlayColour);
    for (std::size_t k = 0; k < line.overlays.size(); ++k) {
        painter.save();
        painter.translate(layout.overlays[k].left, baseline);
        painter.drawText(QPointF(0, 0), fromUtf8(line.overlays[k].text));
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
    QStringList texts;
    for (const TextLine &line : m_lines)
        texts << fromUtf8(line.shownText());
    setAccessibleDescription(texts.join(QLatin1Char('\n')));

    const QSizeF extent = textExtent(font(), this, m_lines);
    const QRectF area = fitArea();
    m_scale = 1;
    if (extent.width() > area.right())
        m_scale = std::min(m_scale, area.right() / extent.width());
    if (extent.height() > area.bottom())
        m_scale = std::min(m_scale, area.bottom() / extent.height());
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
    const OverlayPlace p = layOutLine(metrics, QFontMetricsF(overlayFont(f), this), line).overlays.at(k);
    const double lineTop = sheetPosition(index).y();
    return QRectF(shown(QPointF(p.gapLeft, lineTop)),
                  shown(QPointF(p.gapRight, lineTop + metrics.lineSpacing())));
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
