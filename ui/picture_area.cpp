// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "ui/picture_area.h"

#include "ui/colours.h"
#include "ui/crisp_lines.h"
#include "ui/text.h"
#include "ui/units.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>

PictureArea::PictureArea(QWidget *parent, int left, int top, int width, int height, const char *name)
    : QWidget(parent)
{
    if (name)
        setObjectName(QLatin1String(name));
    setGeometry(twipRect(left, top, width, height));
    newImage(size() - QSize(2 * m_border, 2 * m_border), qApp ? qApp->devicePixelRatio() : 1.0);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

PictureArea::~PictureArea() = default;

void PictureArea::newImage(const QSize &size, qreal ratio)
{
    QImage image(size * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(m_background);
    m_image = image;
    m_kept = QImage();
}

void PictureArea::setBorderless()
{
    m_border = 0;
    newImage(size(), m_image.devicePixelRatio());
    update();
}

void PictureArea::setDevicePixelRatio(qreal ratio)
{
    newImage(m_image.deviceIndependentSize().toSize(), ratio);
    update();
}

QRectF PictureArea::innerRect() const
{
    return QRectF(m_border, m_border, width() - 2 * m_border, height() - 2 * m_border);
}

double PictureArea::innerWidth() const
{
    return twips(width() - 2 * m_border);
}

double PictureArea::innerHeight() const
{
    return twips(height() - 2 * m_border);
}

QPointF PictureArea::toPixels(double x, double y) const
{
    return QPointF(pxF(x), pxF(y));
}

QPointF PictureArea::twipsAt(const QPointF &position) const
{
    return QPointF(twips(position.x() - m_border), twips(position.y() - m_border));
}

void PictureArea::touched(const QRectF &rect)
{
    const QRect widgetRect =
        rect.translated(m_border, m_border).toAlignedRect().intersected(innerRect().toAlignedRect());
    m_dirty |= widgetRect;
    // One rectangle around all that changed before the next paint: Qt repaints a region
    // of several overlapping rectangles (two hands, taken away and drawn, and the hub) many
    // times slower than the one rectangle around them.
    m_unpainted |= widgetRect;
    update(m_unpainted);
}

QRect PictureArea::takeDirtyRect()
{
    const QRect r = m_dirty;
    m_dirty = QRect();
    return r;
}

void PictureArea::setBackground(std::uint32_t colour)
{
    m_background = toQColor(colour);
    m_image.fill(m_background);
    touched(QRectF(QPointF(0, 0), m_image.deviceIndependentSize()));
}

void PictureArea::setLineWidth(int pixels)
{
    m_lineWidth = pixels;
}

void PictureArea::circle(double x, double y, double radius, std::uint32_t colour)
{
    QPainter painter(&m_image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(toQColor(colour), m_lineWidth));
    painter.setBrush(Qt::NoBrush);
    const double r = pxF(radius);
    painter.drawEllipse(toPixels(x, y), r, r);
    const double reach = r + m_lineWidth + 1;
    touched(QRectF(toPixels(x, y) - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach)));
}

void PictureArea::point(double x, double y, std::uint32_t colour)
{
    QPainter painter(&m_image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(toQColor(colour));
    const double r = m_lineWidth / 2.0;
    painter.drawEllipse(toPixels(x, y), r, r);
    touched(QRectF(toPixels(x, y) - QPointF(r + 1, r + 1), QSizeF(2 * r + 2, 2 * r + 2)));
}

void PictureArea::line(double x1, double y1, double x2, double y2, std::uint32_t colour)
{
    // A solid pen with square ends, soft-edged: Qt's raster engine draws such a line on a
    // path of its own, several times quicker than the same rectangle filled as a polygon
    // with soft edges or a pen of another cap; a hand step happens ten times a second,
    // sixty while a child drags. What moves is taken away by bringing back the kept
    // background (restoreUnderLine), never by painting over it.
    const QPointF a = toPixels(x1, y1);
    const QPointF b = toPixels(x2, y2);
    QPainter painter(&m_image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(toQColor(colour), m_lineWidth, Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(a, b);
    touched(lineBounds(a, b));
}

QRectF PictureArea::lineBounds(const QPointF &a, const QPointF &b) const
{
    // The corners lie half the width times the square root of two from the ends; a soft
    // edge touches at most one device pixel more.
    const double reach = m_lineWidth + 1;
    return QRectF(a, b).normalized().adjusted(-reach, -reach, reach, reach);
}

void PictureArea::filledBox(double x1, double y1, double x2, double y2)
{
    QPainter painter(&m_image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The box with its outline of the present width, square-cornered: the box grown by
    // half the width, filled.
    painter.setPen(Qt::NoPen);
    painter.setBrush(toQColor(systemWindowText));
    const QRectF box = QRectF(toPixels(x1, y1), toPixels(x2, y2)).normalized();
    const double half = m_lineWidth / 2.0;
    painter.drawRect(box.adjusted(-half, -half, half, half));
    const double reach = m_lineWidth + 1;
    touched(box.adjusted(-reach, -reach, reach, reach));
}

void PictureArea::centredText(double x, double y, double height, const std::string &text,
                              std::uint32_t colour)
{
    // Filled as outlines: the same shape at every scale and zoom, never hinted to the pixel.
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    font.setPixelSize(100);
    QPainterPath path;
    path.addText(0, 0, font, fromUtf8(text));
    // Digits stand as high as capitals.
    const double scale = pxF(height) / QFontMetricsF(font).capHeight();
    const QPointF centre = toPixels(x, y);
    const QPointF middle = path.boundingRect().center();
    QTransform placed;
    placed.translate(centre.x(), centre.y());
    placed.scale(scale, scale);
    placed.translate(-middle.x(), -middle.y());
    path = placed.map(path);
    QPainter painter(&m_image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path, toQColor(colour));
    touched(path.boundingRect().adjusted(-1, -1, 1, 1));
}

void PictureArea::keepBackground()
{
    m_kept = m_image.copy();
    m_keptBackground = m_background;
}

bool PictureArea::backgroundKept() const
{
    return !m_kept.isNull() && m_kept.size() == m_image.size()
        && m_kept.devicePixelRatio() == m_image.devicePixelRatio();
}

void PictureArea::restoreBackground()
{
    const QRectF all(QPointF(0, 0), m_image.deviceIndependentSize());
    if (backgroundKept())
        m_background = m_keptBackground;
    copyKept(all);
    touched(all);
}

void PictureArea::restoreUnderLine(double x1, double y1, double x2, double y2)
{
    const QRectF bounds = lineBounds(toPixels(x1, y1), toPixels(x2, y2));
    copyKept(bounds);
    touched(bounds);
}

void PictureArea::copyKept(const QRectF &rect)
{
    const qreal ratio = m_image.devicePixelRatio();
    const QRect device =
        QRectF(rect.topLeft() * ratio, rect.size() * ratio).toAlignedRect().intersected(m_image.rect());
    if (device.isEmpty())
        return;
    // Without a background that fits, the background colour is what lay beneath.
    const bool kept = backgroundKept();
    const QRgb colour = m_background.rgb();
    for (int y = device.top(); y <= device.bottom(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(m_image.scanLine(y)) + device.left();
        if (kept)
            std::copy_n(reinterpret_cast<const QRgb *>(m_kept.constScanLine(y)) + device.left(),
                        device.width(), row);
        else
            std::fill_n(row, device.width(), colour);
    }
}

void PictureArea::setPicture(const QString &svgPath)
{
    m_picture = std::make_unique<QSvgRenderer>(svgPath);
    update();
}

void PictureArea::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}

QRect PictureArea::imageCover() const
{
    // The device pixels the image covers wholly, in whole logical pixels.
    const qreal ratio = devicePixelRatioF();
    const QRectF inner = innerRect();
    const QRectF device(inner.topLeft() * ratio, QSizeF(m_image.size()));
    const int left = static_cast<int>(std::ceil(std::ceil(device.left()) / ratio));
    const int top = static_cast<int>(std::ceil(std::ceil(device.top()) / ratio));
    const int right = static_cast<int>(std::floor(std::floor(device.right()) / ratio));
    const int bottom = static_cast<int>(std::floor(std::floor(device.bottom()) / ratio));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

void PictureArea::paintEvent(QPaintEvent *event)
{
    m_unpainted = QRect();
    QPainter painter(this);
    painter.setClipRegion(event->region());
    const QRectF inner = innerRect();
    // Where the area does not start on a whole device pixel, the image lands half a pixel
    // off and leaves a row of pixels beside the border: those get the background. A repaint
    // wholly inside the image, as every step of a hand, needs none.
    if (!event->region().subtracted(imageCover()).isEmpty())
        fillCrisp(painter, rect(), m_background);
    painter.drawImage(inner.topLeft(), m_image);
    if (m_picture && m_picture->isValid()) {
        QSizeF fitted = m_picture->defaultSize();
        fitted.scale(inner.size(), Qt::KeepAspectRatio);
        const QRectF target(inner.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        m_picture->render(&painter, target);
        painter.restore();
    }
    // The border last: at a fractional scale the image, rounded up to whole device
    // pixels, reaches into it.
    if (m_border > 0)
        drawCrispOutline(painter, rect(), m_border, QColor(0x40, 0x40, 0x40));
}
