// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "ui/colours.h"
#include "ui/text_line.h"

#include <QFont>
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

class QFontMetricsF;
class QPainter;

// The unit of text columns: the classic average character width, the weighted mean
// of the lower-case letters and the blank. Qt's averageCharWidth() is far wider for
// Liberation Sans and would push the sheets off the paper.
double columnUnit(const QFontMetricsF &metrics);

// Where the text of a line at `column` starts, right of the left edge.
double columnStart(const QFontMetricsF &metrics, int column);

// Overlays are drawn in the line's font, bold.
QFont overlayFont(const QFont &font);

// Where an overlay stands on its line, in the units of the metrics, x from the left edge:
// its part of the line (`gapLeft` to `gapRight`) and its text in it, right-aligned or
// centred, `width` wide. `added` is how much wider the part is laid out than the line's
// own text measures it.
struct OverlayPlace {
    double gapLeft = 0;
    double gapRight = 0;
    double left = 0;
    double width = 0;
    double added = 0;
};

// How a line is laid out, in the units of the metrics (`overlayMetrics` those of the
// overlay font), x from the left edge: its text from its column, measured through the
// text itself (a digit is not as wide as a blank), and each overlay's part as wide as
// that text or, where its overlay's text is wider, as wide as that, the rest of the line
// moved right by as much. So an overlay keeps the size of the line's text in any font.
// A right-aligned overlay before a word keeps apart from it and from a word before its
// part: by a blank where there is room, by half a blank at least, for which a part is
// made wider too. Less than a sixteenth of a column is rounding, not too narrow: it is
// left as it is.
struct LineLayout {
    double start = 0;
    double end = 0;  // where the line ends on the right
    std::vector<OverlayPlace> overlays;
    bool widened = false;  // a part made wider than its text
};
LineLayout layOutLine(const QFontMetricsF &metrics, const QFontMetricsF &overlayMetrics,
                      const TextLine &line);

// Where a line ends on the right, as laid out.
double lineEnd(const QFontMetricsF &metrics, const QFontMetricsF &overlayMetrics, const TextLine &line);

// The extent of `lines`, one line spacing apart in `font` on `device`, at full size: the
// right end of the widest line, and down to the last text line's descent.
QSizeF textExtent(const QFont &font, const QPaintDevice *device, const std::vector<TextLine> &lines);

// Draws `line` in the painter's font with its top at `top`, laid out as above, then its
// overlays over it where they are shown, their parts left out.
void drawTextLine(QPainter &painter, const TextLine &line, double top, const QColor &textColour,
                  const QColor &overlayColour);

// Text output by line and column: clear, empty line, text line.
class TextOutput {
public:
    virtual ~TextOutput() = default;
    // Erase everything; the writing position goes to the top-left corner.
    virtual void clear() = 0;
    virtual void emptyLine() = 0;
    virtual void textLine(int column, const std::string &text) = 0;

    // The lines one after another. Here as empty lines and text lines; an output that
    // draws overlays takes the lines whole.
    virtual void write(const std::vector<TextLine> &lines);
};

// Text written onto a window's surface, behind the window's controls. What is written
// stays until the next clear, also when the window is covered and uncovered. Overlays of
// the lines are drawn over them in bold, in their own colour; the accessible description
// reads each line as it is shown, overlays in place of their parts.
//
// The text is laid out in the font's own pixels (the sheet) and shown at one scale for
// all of it: 1 where it fits, as with the font the layout was made for; smaller, evenly,
// where a wider font at hand would run past the right edge or its last line past the
// bottom, as a printed sheet is fitted to its page. Like a page, the surface keeps a
// margin free at the right and the bottom: as wide as the layouts keep at the left and top.
class TextSurface : public QWidget, public TextOutput {
    Q_OBJECT
public:
    // Covers the whole client area of `parent`; colours 0x00BBGGRR.
    TextSurface(QWidget *parent, const QFont &font, std::uint32_t colour,
                std::uint32_t overlayColour = colour::darkRed);

    void clear() override;
    void emptyLine() override;
    void textLine(int column, const std::string &text) override;
    void write(const std::vector<TextLine> &lines) override;

    const std::vector<TextLine> &lines() const { return m_lines; }
    // Top-left corner of line `index`'s text on the sheet, unscaled.
    QPointF sheetPosition(std::size_t index) const;
    // A point of the sheet as shown, in widget pixels.
    QPointF shown(const QPointF &onSheet) const { return onSheet * m_scale; }
    // Top-left corner of line `index`'s text as shown, in widget pixels.
    QPointF textPosition(std::size_t index) const { return shown(sheetPosition(index)); }
    // The scale the sheet is shown at, worked out once for what is written: at most 1.
    double scale() const { return m_scale; }
    // One line on the sheet, unscaled.
    double lineHeight() const;
    // Where the shown sheet must lie, in widget pixels.
    QRectF fitArea() const;
    // The part of line `index` that its overlay `k` covers, line height high, as shown.
    QRectF overlayArea(std::size_t index, std::size_t k) const;
    QColor overlayColour() const { return m_overlayColour; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // After every change of what is written: the description and the scale.
    void written();

    QColor m_colour;
    QColor m_overlayColour;
    std::vector<TextLine> m_lines;
    double m_scale = 1;
};
