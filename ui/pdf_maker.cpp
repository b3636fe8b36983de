// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "ui/pdf_maker.h"

#include <QMetaObject>
#include <utility>

// Lays out one document at a time on a worker thread, whose results come back as queued calls. The
// worker only carries its own generation number; m_generation and m_busy are read in those calls,
// on the object's thread. cancel() does not wait for the thread: the next start() or the
// destructor joins it.
PdfMaker::PdfMaker() = default;

PdfMaker::~PdfMaker()
{
    stop();
}

void PdfMaker::stop()
{
    if (m_thread.joinable()) {
        m_thread.request_stop();
        m_thread.join();
    }
}

void PdfMaker::start(PrintPages pages, PageSetup page)
{
    if (m_busy)
        return;
    m_busy = true;
    const int generation = ++m_generation;
    // The dropped document's thread ends at its next page.
    stop();
    m_thread = std::jthread([this, generation, pages = std::move(pages), page](std::stop_token stopped) {
        const int total = pages.count;
        QByteArray pdf = pdfOf(pages, page, [&](int done) {
            if (stopped.stop_requested())
                return false;
            QMetaObject::invokeMethod(
                this,
                [this, generation, done, total] {
                    if (generation == m_generation)
                        emit progress(done, total);
                },
                Qt::QueuedConnection);
            return true;
        });
        if (stopped.stop_requested())
            return;
        QMetaObject::invokeMethod(
            this,
            [this, generation, pdf = std::move(pdf)] {
                // A result may already be queued when cancel() comes: made as generation 1, it
                // meets 2 here and is dropped, leaving m_busy to a newer document.
                if (generation != m_generation)
                    return;
                m_busy = false;
                emit finished(pdf);
            },
            Qt::QueuedConnection);
    });
}

void PdfMaker::cancel()
{
    ++m_generation;
    m_busy = false;
    m_thread.request_stop();
}
