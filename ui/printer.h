#pragma once

#include "ui/text_surface.h"

#include <QPageSize>
#include <QString>
#include <string>
#include <vector>

class QPrinter;

// One printed document: text lines by column in one font, from the top-left corner
// of the printable area.
struct PrintDocument {
    std::string title;
    QString fontName;
    double points = 0;
    std::vector<TextLine> lines;
};

enum class PrintResult {
    Printed,
    NoPrinter,  // no default printer, or no print service to ask
    Failed,     // the printer took nothing
};

// The system's printer as the program uses it. Tests record instead.
class Printer {
public:
    virtual ~Printer() = default;
    // One document per call.
    virtual PrintResult print(const PrintDocument &document) = 0;
};

// The system's default printer, looked up for each print (never at start-up).
class QtPrinter : public Printer {
public:
    PrintResult print(const PrintDocument &document) override;
};

// Prints into a PDF file instead of onto paper, through the same painting.
class PdfFilePrinter : public Printer {
public:
    PdfFilePrinter(QString path, QPageSize::PageSizeId paper);
    PrintResult print(const PrintDocument &document) override;

private:
    QString m_path;
    QPageSize::PageSizeId m_paper;
};

// Paints `document` on `printer` with the smallest margins the printer allows. A sheet
// wider than the printable width is scaled down to fit; one taller than a page goes
// on over further pages.
PrintResult printOn(QPrinter &printer, const PrintDocument &document);

// Whether the print service (CUPS) answers at once. Without it, asking for the default
// printer would keep the program waiting for seconds.
bool printServiceReachable();
