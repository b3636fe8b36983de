#pragma once

#include "ui/printer.h"

#include <vector>

// Records every printed document and answers `result` (Printed unless told otherwise).
class RecordingPrinter : public Printer {
public:
    PrintResult print(const PrintDocument &document) override;

    const std::vector<PrintDocument> &documents() const { return m_documents; }
    std::size_t count() const { return m_documents.size(); }

    PrintResult result = PrintResult::Printed;

private:
    std::vector<PrintDocument> m_documents;
};
