#pragma once

#include <QFont>
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

class QFontMetricsF;

// One line of text output: an empty line, or a text starting at a text column.
struct TextLine {
    int column = 0;  // 0: an empty line
    std::string text;

    static TextLine empty() { return {}; }
    static TextLine at(int column, std::string text) { return {column, std::move(text)}; }
    bool isEmpty() const { return column == 0; }
    bool operator==(const TextLine &) const = default;
};

// The unit of text columns: the classic average character width, the weighted mean
// of the lower-case letters and the blank. Qt's averageCharWidth() is far wider for
// Liberation Sans and would push the sheets off the paper.
double columnUnit(const QFontMetricsF &metrics);

// Where the text of a line at `column` starts, right of the left edge.
double columnStart(const QFontMetricsF &metrics, int column);

// Where a line ends on the right: its start plus the width of its text.
double lineEnd(const QFontMetricsF &metrics, const TextLine &line);

// Text output by line and column: clear, empty line, text line.
class TextOutput {
public:
    virtual ~TextOutput() = default;
    // Erase everything; the writing position goes to the top-left corner.
    virtual void clear() = 0;
    virtual void emptyLine() = 0;
    virtual void textLine(int column, const std::string &text) = 0;

    void write(const std::vector<TextLine> &lines);
};

// Text written onto a window's surface, behind the window's controls. What is written
// stays until the next clear, also when the window is covered and uncovered.
class TextSurface : public QWidget, public TextOutput {
    Q_OBJECT
public:
    // Covers the whole client area of `parent`; text colour 0x00BBGGRR.
    TextSurface(QWidget *parent, const QFont &font, std::uint32_t colour);

    void clear() override;
    void emptyLine() override;
    void textLine(int column, const std::string &text) override;

    const std::vector<TextLine> &lines() const { return m_lines; }
    // Top-left corner of line `index`'s text in widget pixels; for tests.
    QPointF textPosition(std::size_t index) const;
    double lineHeight() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void describe();

    QColor m_colour;
    std::vector<TextLine> m_lines;
};
