// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "ui/crisp_lines.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace {
// Device pixels across a line `width` logical pixels wide.
int devicePixels(int width, double scale)
{
    return std::max(1, qRound(width * scale));
}

// Fills the device pixels [x0, x1) × [y0, y1). The painter maps back and forth through a
// pure scale and offset, so the fill lands exactly on those pixels.
void fillDevice(QPainter &painter, const QTransform &toDevice, int x0, int y0, int x1, int y1,
                const QColor &colour)
{
    if (x1 <= x0 || y1 <= y0)
        return;
    painter.fillRect(toDevice.inverted().mapRect(QRectF(QPointF(x0, y0), QPointF(x1, y1))), colour);
}

// The device pixel edge nearest to logical coordinate `v` on one axis.
int edge(double v, double scale, double offset)
{
    return qRound(v * scale + offset);
}

bool scaleOnly(const QTransform &t)
{
    return t.type() <= QTransform::TxScale && t.m11() > 0 && t.m22() > 0;
}
}  // namespace

void fillCrisp(QPainter &painter, const QRectF &rect, const QColor &colour)
{
    const QTransform t = painter.deviceTransform();
    if (!scaleOnly(t)) {
        painter.fillRect(rect, colour);
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QRectF r = rect.normalized();
    fillDevice(painter, t, edge(r.left(), t.m11(), t.dx()), edge(r.top(), t.m22(), t.dy()),
               edge(r.right(), t.m11(), t.dx()), edge(r.bottom(), t.m22(), t.dy()), colour);
    painter.restore();
}

void drawCrispOutline(QPainter &painter, const QRectF &rect, int width, const QColor &colour)
{
    const QTransform t = painter.deviceTransform();
    if (!scaleOnly(t)) {
        painter.save();
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect.adjusted(width / 2.0, width / 2.0, -width / 2.0, -width / 2.0));
        painter.restore();
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QRectF r = rect.normalized();
    const int left = edge(r.left(), t.m11(), t.dx());
    const int right = edge(r.right(), t.m11(), t.dx());
    const int top = edge(r.top(), t.m22(), t.dy());
    const int bottom = edge(r.bottom(), t.m22(), t.dy());
    const int across = std::min(devicePixels(width, t.m11()), (right - left + 1) / 2);
    const int down = std::min(devicePixels(width, t.m22()), (bottom - top + 1) / 2);
    fillDevice(painter, t, left, top, right, top + down, colour);
    fillDevice(painter, t, left, bottom - down, right, bottom, colour);
    fillDevice(painter, t, left, top + down, left + across, bottom - down, colour);
    fillDevice(painter, t, right - across, top + down, right, bottom - down, colour);
    painter.restore();
}

void drawCrispLine(QPainter &painter, const QLineF &line, int width, const QColor &colour)
{
    // A line of odd width runs through the middle of its pixels, one of even width between
    // them: at scale 1 a one-pixel rule at y fills row y, a two-pixel one rows y-1 and y.
    const double middle = width % 2 == 1 ? 0.5 : 0.0;
    const QLineF centred = line.translated(middle, middle);
    const QTransform t = painter.deviceTransform();
    const bool level = line.y1() == line.y2();
    const bool upright = line.x1() == line.x2();
    painter.save();
    if (scaleOnly(t) && (level || upright)) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        const int across = devicePixels(width, level ? t.m22() : t.m11());
        // Square ends: half the width past either end, as across.
        const auto band = [&](double centre, double scale, double offset) {
            const int start = qRound(centre * scale + offset - across / 2.0);
            return std::pair{start, start + across};
        };
        const auto run = [&](double a, double b, double scale, double offset, int pixels) {
            const double lo = std::min(a, b) * scale + offset - pixels / 2.0;
            const double hi = std::max(a, b) * scale + offset + pixels / 2.0;
            return std::pair{qRound(lo), qRound(hi)};
        };
        if (level) {
            const auto [y0, y1] = band(centred.y1(), t.m22(), t.dy());
            const auto [x0, x1] =
                run(centred.x1(), centred.x2(), t.m11(), t.dx(), devicePixels(width, t.m11()));
            fillDevice(painter, t, x0, y0, x1, y1, colour);
        } else {
            const auto [x0, x1] = band(centred.x1(), t.m11(), t.dx());
            const auto [y0, y1] =
                run(centred.y1(), centred.y2(), t.m22(), t.dy(), devicePixels(width, t.m22()));
            fillDevice(painter, t, x0, y0, x1, y1, colour);
        }
    } else {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(centred);
    }
    painter.restore();
}
