// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include <cstdint>
#include <string>

// What the clock draws on: a picture that keeps what is drawn on it, with soft edges.
// Positions and radii are in twips from the top-left of the inner area; line widths in
// pixels; colours 0x00BBGGRR.
class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;
    // Fill with the background colour; erases everything drawn.
    virtual void setBackground(std::uint32_t colour) = 0;
    virtual double innerWidth() const = 0;
    virtual double innerHeight() const = 0;
    virtual void setLineWidth(int pixels) = 0;
    virtual void circle(double x, double y, double radius, std::uint32_t colour) = 0;
    // A point: a filled circle as wide as the line width.
    virtual void point(double x, double y, std::uint32_t colour) = 0;
    virtual void line(double x1, double y1, double x2, double y2, std::uint32_t colour) = 0;
    // A solid box in the foreground colour (the system's window text colour).
    virtual void filledBox(double x1, double y1, double x2, double y2) = 0;
    // `text` (UTF-8) upright in a bold sans font, centred on (x, y), its digits `height`
    // high, with smooth edges.
    virtual void centredText(double x, double y, double height, const std::string &text,
                             std::uint32_t colour) = 0;

    // The still part of the picture, kept aside so that what moves over it is taken away
    // by bringing back what lay beneath, to the device pixel.
    // Keeps what is drawn now, with the background colour.
    virtual void keepBackground() = 0;
    // Whether a kept background fits the picture as it is now: its size and scale.
    virtual bool backgroundKept() const = 0;
    // The kept background again, over everything drawn.
    virtual void restoreBackground() = 0;
    // The kept background again where a line of the present width from (x1, y1) to
    // (x2, y2) fell: over the rectangle that line touched, its soft edges included.
    virtual void restoreUnderLine(double x1, double y1, double x2, double y2) = 0;
};
