// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "ui/printer.h"

#include <QByteArray>
#include <memory>

class CupsJob;

// How long the print server may take, in ms, until the child is told that it does not
// answer. The worker gives up by itself after `worker`; after `program` the program
// stops waiting for it also where libcups cannot be interrupted (a name lookup), and a
// job the worker has not finished handing over by then is cancelled, never printed.
struct PrintLimits {
    int worker = 1400;
    int program = 1800;
};

// The system's default printer through CUPS. The printer is looked up and the job handed
// over on a thread of its own, each step within a time limit; the page is laid out on this
// thread in between. Nothing here waits for the server.
class SystemPrinter : public Printer {
    Q_OBJECT
public:
    // `server`: the print server to ask; empty for the one libcups chooses.
    explicit SystemPrinter(QByteArray server = {}, PrintLimits limits = {});
    ~SystemPrinter() override;

    // One print at a time: a call while one is pending is ignored, without finished().
    void print(const PrintDocument &document) override;
    bool pending() const { return m_job != nullptr; }

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    void pageFound(const CupsJob *job, PageSetup page);
    void done(const CupsJob *job, PrintResult result);
    void finish(PrintResult result);

    QByteArray m_server;
    PrintLimits m_limits;
    PrintDocument m_document;
    std::shared_ptr<CupsJob> m_job;
    int m_watch = 0;
};
