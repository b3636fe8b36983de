// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "ui/printer.h"

#include <vector>

// Records every document the printer took and answers `result` (Printed unless told
// otherwise): at once, or, with `answerLater`, when the test calls answer().
class RecordingPrinter : public Printer {
public:
    void print(const PrintDocument &document) override;
    void answer();

    const std::vector<PrintDocument> &documents() const { return m_documents; }
    std::size_t count() const { return m_documents.size(); }
    std::size_t waiting() const { return m_pending.size(); }

    PrintResult result = PrintResult::Printed;
    bool answerLater = false;

private:
    std::vector<PrintDocument> m_documents;
    std::vector<PrintDocument> m_pending;
};
