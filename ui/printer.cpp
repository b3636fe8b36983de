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

namespace {

QFont sheetFont(const PrintDocument &document, double points)
{
    QFont font(fromUtf8(document.fontName));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    return font;
}

bool setLayout(QPagedPaintDevice &device, const PageSetup &page)
{
    return device.setPageLayout(
        QPageLayout(page.paper, QPageLayout::Portrait, marginsPt(page.printerMarginsMm), QPageLayout::Point));
}

// One sheet on the page the painter is on, from the top-left corner of the area inside
// the margins, and its mark below it.
void paintSheet(QPainter &painter, QPagedPaintDevice &device, const PrintDocument &document,
                const std::string &mark)
{
    const QFont font = sheetFont(document, document.points);
    const QFontMetricsF metrics(font, &device);

    // Room the mark takes below the sheet: half a line of its own, then its line.
    const QFont markFont = sheetFont(document, markPoints);
    const QFontMetricsF markMetrics(markFont, &device);
    const double markRoom = mark.empty() ? 0 : markMetrics.lineSpacing() / 2 + markMetrics.height();

    // The sheet's extent at full size. Paint device metrics are those of the area inside
    // the margins.
    const QSizeF extent = textExtent(font, &device, document.lines);
    double factor = 1.0;
    if (extent.width() > device.width())
        factor = std::min(factor, device.width() / extent.width());
    if (extent.height() + markRoom > device.height())
        factor = std::min(factor, (device.height() - markRoom) / extent.height());

    painter.save();
    painter.setFont(font);
    painter.scale(factor, factor);
    double y = 0;
    int column = 0;
    for (const TextLine &line : document.lines) {
        drawTextLine(painter, line, y, Qt::black, toQColor(colour::darkRed));
        y += metrics.lineSpacing();
        if (!line.isEmpty())
            column = column == 0 ? line.column : std::min(column, line.column);
    }
    painter.restore();
    if (mark.empty())
        return;

    // Where the sheet's lines begin, below its last line.
    const double top = extent.height() * factor + markMetrics.lineSpacing() / 2;
    painter.save();
    painter.setFont(markFont);
    painter.setPen(toQColor(colour::grey));
    painter.drawText(QPointF(columnStart(metrics, std::max(column, 1)) * factor, top + markMetrics.ascent()),
                     fromUtf8(mark));
    painter.restore();
}

}  // namespace

bool layOutOnPage(QPagedPaintDevice &device, const PrintDocument &document, const PageSetup &page)
{
    return layOutPages(device, onePage(document), page);
}

PrintPages onePage(const PrintDocument &document)
{
    return {document.title, 1, [document](int) { return PrintPage{document, {}}; }};
}

bool layOutPages(QPagedPaintDevice &device, const PrintPages &pages, const PageSetup &page,
                 const std::function<bool(int laidOut)> &laidOut)
{
    if (pages.count < 1 || !setLayout(device, page))
        return false;
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    for (int i = 0; i < pages.count; ++i) {
        if (i > 0 && !device.newPage()) {
            painter.end();
            return false;
        }
        const PrintPage p = pages.page(i);
        paintSheet(painter, device, p.sheet, p.mark);
        if (laidOut && !laidOut(i + 1)) {
            painter.end();
            return false;
        }
    }
    return painter.end();
}

QByteArray pdfOf(const PrintDocument &document, const PageSetup &page)
{
    return pdfOf(onePage(document), page);
}

QByteArray pdfOf(const PrintPages &pages, const PageSetup &page,
                 const std::function<bool(int laidOut)> &laidOut)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(fromUtf8(pages.title));
        if (!layOutPages(writer, pages, page, laidOut))
            return {};
    }
    return bytes;
}

std::optional<std::string> savePdf(const std::string &path, const PrintDocument &document,
                                   const FileWriter &write)
{
    const QByteArray pdf = pdfOf(document, {QPageSize(QPageSize::A4), {}});
    if (pdf.isEmpty())
        return pageNotMade;
    return write(path, pdf);
}

PdfFilePrinter::PdfFilePrinter(QString path, QPageSize::PageSizeId paper)
    : m_path(std::move(path))
    , m_paper(paper)
{
}

void PdfFilePrinter::print(const PrintPages &pages)
{
    bool written = false;
    {
        QPdfWriter writer(m_path);
        writer.setTitle(fromUtf8(pages.title));
        written = layOutPages(writer, pages, {QPageSize(m_paper), {}});
    }
    emit finished(written ? PrintResult::Printed : PrintResult::Failed);
}
