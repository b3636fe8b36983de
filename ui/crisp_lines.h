// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include <QColor>
#include <QLineF>
#include <QRectF>

class QPainter;

// Rules and outlines on whole device pixels at any scale factor: a line `width` logical
// pixels wide is round(width × scale) device pixels, at least one, all of its colour.
// Drawn soft, a rule on a whole pixel shows as two grey rows instead of one dark one.

// The outline of `rect` (logical pixels), `width` pixels wide, lying inside the rectangle.
void drawCrispOutline(QPainter &painter, const QRectF &rect, int width, const QColor &colour);
// `rect` filled, its edges on the same device pixels as drawCrispOutline's.
void fillCrisp(QPainter &painter, const QRectF &rect, const QColor &colour);
// A straight line between two points (logical pixels), `width` pixels wide. A level or
// upright one lies on whole device pixels; a slanted one is drawn with soft edges.
void drawCrispLine(QPainter &painter, const QLineF &line, int width, const QColor &colour);
