// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include <QFont>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QPushButton;

// A top-level window of the program with a fixed client size in twips, a background
// colour, and rectangles and lines painted behind its controls.
class ScreenWindow : public QWidget {
    Q_OBJECT
public:
    // Client size in twips; background 0x00BBGGRR.
    ScreenWindow(const std::string &caption, int clientWidth, int clientHeight, std::uint32_t background);

    void setCaption(const std::string &caption);

    // A rectangle outline (and fill) at left, top, width, height in twips.
    void addRectangle(int left, int top, int width, int height,
                      std::optional<std::uint32_t> fill = std::nullopt, std::uint32_t outline = 0x000000);
    // A straight line between two points in twips, `width` pixels wide in the layout.
    void addLine(int x1, int y1, int x2, int y2, int width = 1, std::uint32_t colour = 0x000000);

    // A push button at left, top, width, height in twips; `name` its object name, by which
    // tests and tools find it.
    QPushButton *addButton(const std::string &caption, int left, int top, int width, int height,
                           const QFont &font, const char *name = nullptr);

    // Back to the layout's client size (a window manager may have changed it).
    void restoreClientSize();

    // Another program destroyed the window's native window (the windowing system's watch, which
    // hides the widget afterwards; its next show makes a new one). Where it was shown:
    // `destroyedWhileShown`, then `destroyedElsewhere`.
    void nativeWindowDestroyed();

signals:
    // The window was shown when another program destroyed it.
    void destroyedElsewhere();

protected:
    // Runs each time the window is shown by the program; a window coming back from
    // being minimised, or a closed message box, is no activation.
    virtual void activated() {}
    // The window's frame close control. Default: hide.
    virtual void closeRequested() { hide(); }
    // What losing the shown window means. Default: as its frame's close control.
    virtual void destroyedWhileShown() { closeRequested(); }

    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    struct Shape {
        QRect rect;
        std::optional<std::uint32_t> fill;
        std::uint32_t outline;
    };
    struct Line {
        QLineF line;
        int width;
        std::uint32_t colour;
    };
    QSize m_clientSize;
    std::vector<Shape> m_shapes;
    std::vector<Line> m_lines;
};
