// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "ui/drawing_surface.h"

#include <QImage>
#include <QWidget>
#include <memory>

class QSvgRenderer;

// A picture area with a thin border. What is drawn on it stays in its own image,
// sized for the device pixel ratio so it is crisp on HiDPI screens; every drawing
// operation repaints only the rectangle it touched. What is drawn can be kept as the
// background, which then comes back under what moves over it. It can also show a stored
// vector picture behind its child widgets.
class PictureArea : public QWidget, public DrawingSurface {
    Q_OBJECT
public:
    // Position and size in twips, border included; `name` the object name.
    PictureArea(QWidget *parent, int left, int top, int width, int height, const char *name = nullptr);
    ~PictureArea() override;

    void setBackground(std::uint32_t colour) override;
    double innerWidth() const override;
    double innerHeight() const override;
    void setLineWidth(int pixels) override;
    void circle(double x, double y, double radius, std::uint32_t colour) override;
    void point(double x, double y, std::uint32_t colour) override;
    void line(double x1, double y1, double x2, double y2, std::uint32_t colour) override;
    void filledBox(double x1, double y1, double x2, double y2) override;
    void centredText(double x, double y, double height, const std::string &text,
                     std::uint32_t colour) override;
    void keepBackground() override;
    bool backgroundKept() const override;
    void restoreBackground() override;
    void restoreUnderLine(double x1, double y1, double x2, double y2) override;

    // Draw a picture (SVG, e.g. a Qt resource path) over the background, fitted into the
    // inner area keeping its aspect ratio; rendered at paint time at full resolution.
    void setPicture(const QString &svgPath);
    // No border: the inner area is the whole widget.
    void setBorderless();
    // The border's width in logical pixels; 0 without one.
    int borderWidth() const { return m_border; }
    // Draw at `ratio` device pixels to the logical pixel from now on (the application's
    // to begin with): the picture starts blank, and a kept background no longer fits.
    void setDevicePixelRatio(qreal ratio);

    // A position on the widget, in logical pixels, in the drawing's twips.
    QPointF twipsAt(const QPointF &position) const;

    // The drawn image (inner area only), at device resolution.
    const QImage &image() const { return m_image; }
    // The region repainted since the last call, in widget pixels; for tests.
    QRect takeDirtyRect();

signals:
    // The left button was pressed and released on the picture.
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QRectF innerRect() const;
    // The widget pixels the image covers wholly, at every device pixel of them.
    QRect imageCover() const;
    void newImage(const QSize &size, qreal ratio);
    void touched(const QRectF &rect);
    QPointF toPixels(double x, double y) const;
    // What a line of the present width from a to b touches, in logical pixels.
    QRectF lineBounds(const QPointF &a, const QPointF &b) const;
    // The kept background copied back over `rect` (logical pixels) widened to whole device
    // pixels, row by row: exactly the pixels that were kept, at any scale factor.
    void copyKept(const QRectF &rect);

    int m_border = 1;
    int m_lineWidth = 1;
    QColor m_background = Qt::white;
    QImage m_image;
    QImage m_kept;
    QColor m_keptBackground = Qt::white;
    QRect m_dirty;
    // What has changed since the last paint.
    QRect m_unpainted;
    std::unique_ptr<QSvgRenderer> m_picture;
};
