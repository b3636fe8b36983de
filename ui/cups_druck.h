// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "ui/printer.h"

#include <QByteArray>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

class QObject;

// One print through CUPS, shared by the program's thread and the worker thread that
// talks to the print server. The worker may outlive the program's interest in it.
class CupsJob {
public:
    using Clock = std::chrono::steady_clock;

    // Fixed before the worker starts.
    QByteArray server;  // empty: the server libcups chooses
    std::string title;
    Clock::time_point deadline;
    // Called on the receiver's thread, from its event loop: the queue is there and takes
    // jobs, and this is its page; or the print is over.
    std::function<void(const PageSetup &)> pageFound;
    std::function<void(PrintResult)> finished;

    // The program's side: the page as laid out, and as PDF.
    void pdfReady(QByteArray pdf, const PageSetup &page);
    // The program stops waiting. False once the job is being closed on the server: its
    // answer then comes within the worker's own limit.
    bool abandon();
    // The receiver goes away: nothing more is sent to it.
    void detach();

    // The worker's side.
    void post(std::function<void()> call);
    bool abandoned() const;
    struct Pdf {
        QByteArray bytes;
        PageSetup page;
    };
    // The PDF, or nothing once the program stopped waiting or the deadline passed.
    std::optional<Pdf> waitForPdf();
    // The job may now be closed on the server; false if the program stopped waiting.
    bool commit();

private:
    friend void startCupsJob(const std::shared_ptr<CupsJob> &job, QObject *receiver);

    mutable std::mutex m_mutex;
    std::condition_variable m_pdfGiven;
    QObject *m_receiver = nullptr;
    bool m_abandoned = false;
    bool m_committed = false;
    std::optional<Pdf> m_pdf;
};

// Looks up the default printer, reports its page, waits for the PDF and hands it over
// as one job, all on a thread of its own that the program may abandon. Results reach
// `receiver`'s thread through its event loop.
void startCupsJob(const std::shared_ptr<CupsJob> &job, QObject *receiver);
