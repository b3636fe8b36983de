// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "ui/printer.h"

#include <QByteArray>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CupsJob;
class MessageBoxes;
class PdfMaker;

// How long the print server may take, in ms, until the child is told that it does not
// answer. The worker gives up by itself after `worker`; after `program` the program
// stops waiting for it also where libcups cannot be interrupted (a name lookup), and a
// job the worker has not finished handing over by then is cancelled, never printed.
// Each step has these limits of its own: the list of printers, the queue's paper, and
// the handing over, which starts once the pages are made.
struct PrintLimits {
    int worker = 1400;
    int program = 1800;
};

// The question where the print server has several printers.
inline constexpr const char *printerQuestionTitle = "VEK-Uhr: Drucker";
inline constexpr const char *printerQuestion = "Auf welchem Drucker drucken?";

// A printer of the system through CUPS: the only one, or where there are several the one
// the teacher chooses, asked once for the run. The printers are listed, the queue looked
// up and the job handed over on threads of their own, each step within its time limits;
// the pages are made on another thread in between. Nothing here waits for the server.
class SystemPrinter : public Printer {
    Q_OBJECT
public:
    // `server`: the print server to ask; empty for the one libcups chooses. `ask` asks
    // which printer where there are several (none: the default, if there is one).
    explicit SystemPrinter(QByteArray server = {}, PrintLimits limits = {}, MessageBoxes *ask = nullptr);
    ~SystemPrinter() override;

    // One print at a time: a call while one is pending is ignored, without finished().
    using Printer::print;
    void print(const PrintPages &pages) override;
    void cancel() override;
    bool pending() const { return m_step != Step::Idle; }

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    enum class Step { Idle, Listing, Choosing, LookingUp, Making, HandingOver };

    void startJob(std::shared_ptr<CupsJob> job, Step step);
    void queuesFound(const CupsJob *job, const std::vector<std::string> &queues,
                     std::optional<std::size_t> byDefault);
    void printOn(const std::string &queue);
    void pageFound(const CupsJob *job, PageSetup page);
    void pagesMade(const QByteArray &pdf);
    void done(const CupsJob *job, PrintResult result);
    void finish(PrintResult result);

    QByteArray m_server;
    PrintLimits m_limits;
    MessageBoxes *m_ask;
    PrintPages m_pages;
    PageSetup m_page;
    // The printer the teacher chose, for the rest of the run.
    std::optional<std::string> m_chosen;
    std::shared_ptr<CupsJob> m_job;
    std::unique_ptr<PdfMaker> m_maker;
    Step m_step = Step::Idle;
    int m_watch = 0;
};
