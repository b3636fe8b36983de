// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "tests/support/recording_printer.h"

void RecordingPrinter::print(const PrintPages &pages)
{
    // Made here even with `answerLater`, so the queue holds finished pages and no longer needs
    // `pages`.
    std::vector<PrintPage> made;
    for (int i = 0; i < pages.count; ++i)
        made.push_back(pages.page(i));
    m_pending.push_back(std::move(made));
    if (!answerLater)
        answer();
}

void RecordingPrinter::answer()
{
    if (m_pending.empty())
        return;
    // A stopped printer counts as having taken the job; other results leave it unrecorded.
    if (result == PrintResult::Printed || result == PrintResult::PrinterStopped) {
        for (const PrintPage &page : m_pending.front())
            m_documents.push_back(page.sheet);
        m_jobs.push_back(m_pending.front());
    }
    m_pending.erase(m_pending.begin());
    emit finished(result);
}

void RecordingPrinter::cancel()
{
    if (m_pending.empty())
        return;
    // The oldest job goes, unrecorded whatever `result` says, and before the signal, so a directly
    // connected slot sees it gone.
    m_pending.erase(m_pending.begin());
    emit finished(PrintResult::Cancelled);
}
