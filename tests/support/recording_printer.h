// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "ui/printer.h"

#include <vector>

// Records every job the printer took, its pages made, and answers `result` (Printed
// unless told otherwise): at once, or, with `answerLater`, when the test calls answer().
class RecordingPrinter : public Printer {
public:
    using Printer::print;
    void print(const PrintPages &pages) override;
    // Drops the job still waiting for its answer, as a printer does whose pages are still
    // being made.
    void cancel() override;
    void answer();

    // The jobs taken, each its pages; and the sheets of all their pages, one after another.
    const std::vector<std::vector<PrintPage>> &jobs() const { return m_jobs; }
    const std::vector<PrintDocument> &documents() const { return m_documents; }
    std::size_t count() const { return m_jobs.size(); }
    std::size_t waiting() const { return m_pending.size(); }

    PrintResult result = PrintResult::Printed;
    bool answerLater = false;

private:
    std::vector<std::vector<PrintPage>> m_jobs;
    std::vector<PrintDocument> m_documents;
    std::vector<std::vector<PrintPage>> m_pending;
};
