// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "tests/support/recording_printer.h"

void RecordingPrinter::print(const PrintDocument &document)
{
    m_pending.push_back(document);
    if (!answerLater)
        answer();
}

void RecordingPrinter::answer()
{
    if (m_pending.empty())
        return;
    if (result == PrintResult::Printed || result == PrintResult::PrinterStopped)
        m_documents.push_back(m_pending.front());
    m_pending.erase(m_pending.begin());
    emit finished(result);
}
