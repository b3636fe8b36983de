// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "ui/file_writer.h"
#include "ui/print_document.h"

#include <QByteArray>
#include <QMarginsF>
#include <QObject>
#include <QPageSize>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QPagedPaintDevice;

// What became of one print, one value for each thing the child may be told.
enum class PrintResult {
    Printed,         // the queue took the job
    PrinterStopped,  // the queue took the job, but the printer is stopped
    NoPrinter,       // no printer set up, or no print service on this machine
    NoAnswer,        // the print server did not answer in time
    NotAccepting,    // the queue rejects jobs
    LoginNeeded,     // the queue wants a user name and password
    Failed,          // the printer did not take the sheet
    Cancelled,       // no printer chosen, or the pages dropped while made: nothing printed
};

// The paper a page is laid out on and what of it the printer cannot print on.
struct PageSetup {
    QPageSize paper{QPageSize::A4};
    QMarginsF printerMarginsMm;
};

// Printers cannot print at the very edge, and many report no margins at all.
inline constexpr double minimumMarginMm = 5.0;

// Lays `document` out on one page of `device`: margins of at least 5 mm on every side
// (the printer's where they are wider), the document's font and size where the sheet
// fits, scaled down evenly where it would not. False if the device could not be painted.
bool layOutOnPage(QPagedPaintDevice &device, const PrintDocument &document, const PageSetup &page);

// The document laid out as above, as one page of PDF.
QByteArray pdfOf(const PrintDocument &document, const PageSetup &page);

// One page of a document of several: a sheet, and one small grey line below its last line
// that tells the page from the others (none where empty).
struct PrintPage {
    PrintDocument sheet;
    std::string mark;
};

// A document of `count` pages, each made only when it is laid out, so that a long
// document never lies in memory whole. `page` must be safe to call on any thread.
struct PrintPages {
    std::string title;
    int count = 0;
    std::function<PrintPage(int index)> page;
};

// The pages of one sheet alone.
PrintPages onePage(const PrintDocument &document);

// The mark's size: small beside the sheet, yet readable.
inline constexpr double markPoints = 10.0;

// Lays each page out as layOutOnPage does, on a page of its own; a mark goes below its
// sheet, grey, inside the margins, and where the sheet leaves it no room the sheet is
// scaled down just enough. `laidOut`, where given, is told the count of pages done after
// each page and stops the layout by answering false. False if stopped or not painted.
bool layOutPages(QPagedPaintDevice &device, const PrintPages &pages, const PageSetup &page,
                 const std::function<bool(int laidOut)> &laidOut = {});

// The pages laid out as above, as PDF; empty if stopped or not painted.
QByteArray pdfOf(const PrintPages &pages, const PageSetup &page,
                 const std::function<bool(int laidOut)> &laidOut = {});

// The document as one A4 page of PDF, laid out as above, written into the file `path`
// (UTF-8) by `write`: nothing, or why not, in German.
std::optional<std::string> savePdf(const std::string &path, const PrintDocument &document,
                                   const FileWriter &write);

// What could not be laid out, in German.
inline constexpr const char *pageNotMade = "Die Seite konnte nicht angelegt werden.";

// The system's printer as the program uses it. Tests record instead.
class Printer : public QObject {
    Q_OBJECT
public:
    // Hands `pages` to the printer as one job. finished() tells once what became of it, on
    // this object's thread; a printer that knows at once may tell before print() returns.
    virtual void print(const PrintPages &pages) = 0;
    // One sheet alone.
    void print(const PrintDocument &document) { print(onePage(document)); }
    // Drops a job whose pages are still being made: nothing is printed, and finished()
    // tells Cancelled. A job already on its way to the printer goes on.
    virtual void cancel() {}

signals:
    void finished(PrintResult result);
    // The job's pages are being made: `done` of `total`, 0 when they begin.
    void making(int done, int total);
};

// Prints into a PDF file instead of onto paper, through the same page layout.
class PdfFilePrinter : public Printer {
    Q_OBJECT
public:
    PdfFilePrinter(QString path, QPageSize::PageSizeId paper);
    using Printer::print;
    void print(const PrintPages &pages) override;

private:
    QString m_path;
    QPageSize::PageSizeId m_paper;
};
