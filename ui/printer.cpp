// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "ui/printer.h"

#include "ui/colours.h"
#include "ui/text.h"
#include "ui/text_surface.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>

namespace {

// Margins in points. A page layout keeps them in whole points, and a PDF reader's box
// of a word reaches a little past Qt's ascent and advances: half a point to spare.
QMarginsF marginsPt(const QMarginsF &reportedMm)
{
    const auto pt = [](double mm) { return std::ceil(std::max(mm, minimumMarginMm) * 72.0 / 25.4 + 0.5); };
    return {pt(reportedMm.left()), pt(reportedMm.top()), pt(reportedMm.right()), pt(reportedMm.bottom())};
}

}  // namespace

bool layOutOnPage(QPagedPaintDevice &device, const PrintDocument &document, const PageSetup &page)
{
    if (!device.setPageLayout(QPageLayout(page.paper, QPageLayout::Portrait, marginsPt(page.printerMarginsMm),
                                          QPageLayout::Point)))
        return false;

    QFont font(fromUtf8(document.fontName));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(document.points);

    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setFont(font);
    const QFontMetricsF metrics(font, &device);

    // The sheet's extent at full size. Paint device metrics are those of the area inside
    // the margins.
    const QSizeF extent = textExtent(font, &device, document.lines);
    double factor = 1.0;
    if (extent.width() > device.width())
        factor = std::min(factor, device.width() / extent.width());
    if (extent.height() > device.height())
        factor = std::min(factor, device.height() / extent.height());
    painter.scale(factor, factor);

    double y = 0;
    for (const TextLine &line : document.lines) {
        drawTextLine(painter, line, y, Qt::black, toQColor(colour::darkRed));
        y += metrics.lineSpacing();
    }
    return painter.end();
}

QByteArray pdfOf(const PrintDocument &document, const PageSetup &page)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(fromUtf8(document.title));
        if (!layOutOnPage(writer, document, page))
            return {};
    }
    return bytes;
}

std::optional<std::string> savePdf(const std::string &path, const PrintDocument &document,
                                   const FileWriter &write)
{
    const QByteArray pdf = pdfOf(document, {QPageSize(QPageSize::A4), {}});
    if (pdf.isEmpty())
        return "Die Seite konnte nicht angelegt werden.";
    return write(path, pdf);
}

PdfFilePrinter::PdfFilePrinter(QString path, QPageSize::PageSizeId paper)
    : m_path(std::move(path))
    , m_paper(paper)
{
}

void PdfFilePrinter::print(const PrintDocument &document)
{
    bool written = false;
    {
        QPdfWriter writer(m_path);
        writer.setTitle(fromUtf8(document.title));
        written = layOutOnPage(writer, document, {QPageSize(m_paper), {}});
    }
    emit finished(written ? PrintResult::Printed : PrintResult::Failed);
}
