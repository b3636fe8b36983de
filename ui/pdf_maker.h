// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "ui/printer.h"

#include <QByteArray>
#include <QObject>
#include <memory>
#include <thread>

// Lays pages out as PDF on a thread of its own, so that the window goes on answering
// while a long document is made. What it tells reaches this object's thread through its
// event loop.
class PdfMaker : public QObject {
    Q_OBJECT
public:
    PdfMaker();
    // Stops a document being made and waits for its thread: a page at most.
    ~PdfMaker() override;

    // Starts making `pages` on `page`; progress() tells each page done, then finished() the
    // PDF, empty where it could not be laid out. One at a time: ignored while one is made.
    void start(PrintPages pages, PageSetup page);
    // The document being made is dropped: finished() does not come for it.
    void cancel();
    bool busy() const { return m_busy; }

signals:
    void progress(int done, int total);
    void finished(QByteArray pdf);

private:
    void stop();

    std::jthread m_thread;
    // Counts the documents started: what a dropped one still sends is told apart.
    int m_generation = 0;
    bool m_busy = false;
};
