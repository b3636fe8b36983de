// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include <QLabel>
#include <cstdint>
#include <optional>
#include <string>

// A label as the screens lay it out: top-aligned, word-wrapped text in which
// character 13 starts a new line, optional single border, a click notification.
class Label : public QLabel {
    Q_OBJECT
public:
    enum class Align { Left, Centre, Right };

    struct Style {
        QFont font;
        std::uint32_t textColour = 0x80000008;
        // No background colour: transparent, the window shows through.
        std::optional<std::uint32_t> background = std::nullopt;
        Align align = Align::Left;
        bool border = false;
    };

    // Position and size in twips; `name` the object name, by which tests and tools find it.
    Label(QWidget *parent, const std::string &text, int left, int top, int width, int height,
          const Style &style, const char *name = nullptr);

    void setText(const std::string &text);

    // The desktop's stand-in for a layout font may run wider than the font the layout
    // was made for. Narrow, then shrink the font in small steps until `widest` fits on
    // one line, or (when empty) until the label's own wrapped text fits the label.
    // A font that fits stays as it is.
    void fitFont(const std::string &widest = {});
    // The text as set, with line breaks as '\n'.
    QString shownText() const { return text(); }
    // Whether the label has its single black border.
    bool hasBorder() const { return m_border; }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_border = false;
};
