// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "platform/cups_printer.h"

#include "platform/locale_paper.h"
#include "ui/message_boxes.h"
#include "ui/pdf_maker.h"

#include <QMetaObject>
#include <QObject>
#include <QSizeF>
#include <QTimerEvent>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

#include <cups/cups.h>
#include <dlfcn.h>

// One round with CUPS, shared by the program's thread and the worker thread that talks
// to the print server: the printers listed, or one print. The worker may outlive the
// program's interest in it.
class CupsJob {
public:
    using Clock = std::chrono::steady_clock;

    // Fixed before the worker starts.
    QByteArray server;  // empty: the server libcups chooses
    bool listOnly = false;
    std::string queue;
    std::string title;
    Clock::time_point deadline;
    // How long the handing over may take once the PDF is there.
    std::chrono::milliseconds handOverLimit{0};
    // Called on the receiver's thread, from its event loop: the printers, in the order of
    // their names, and which of them is the default; the queue is there and takes jobs,
    // and this is its page; or the round is over.
    std::function<void(const std::vector<std::string> &, std::optional<std::size_t>)> queuesFound;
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
    // The PDF, or nothing once the program stopped waiting. However long its pages take.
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

// Lists the printers, or looks up the job's queue, reports its page, waits for the PDF
// and hands it over as one job, all on a thread of its own that the program may abandon.
// Results reach `receiver`'s thread through its event loop.
void startCupsJob(const std::shared_ptr<CupsJob> &job, QObject *receiver);

namespace {

using Clock = CupsJob::Clock;
using std::chrono::milliseconds;

// Every function of libcups the program calls, one line each.
#define UHR_CUPS_FUNCTIONS(F)                                                                                \
    F(cupsAddOption)                                                                                         \
    F(cupsCancelJob2)                                                                                        \
    F(cupsCreateJob)                                                                                         \
    F(cupsDoRequest)                                                                                         \
    F(cupsEncryption)                                                                                        \
    F(cupsFreeDests)                                                                                         \
    F(cupsFreeOptions)                                                                                       \
    F(cupsGetDefault2)                                                                                       \
    F(cupsGetDest)                                                                                           \
    F(cupsGetDests2)                                                                                         \
    F(cupsGetResponse)                                                                                       \
    F(cupsLastError)                                                                                         \
    F(cupsServer)                                                                                            \
    F(cupsSetPasswordCB2)                                                                                    \
    F(cupsSetServer)                                                                                         \
    F(cupsStartDocument)                                                                                     \
    F(cupsWriteRequestData)                                                                                  \
    F(httpAddrFreeList)                                                                                      \
    F(httpAddrGetList)                                                                                       \
    F(httpAddrLocalhost)                                                                                     \
    F(httpAssembleURIf)                                                                                      \
    F(httpClose)                                                                                             \
    F(httpConnect2)                                                                                          \
    F(httpGetStatus)                                                                                         \
    F(httpSetTimeout)                                                                                        \
    F(ippAddString)                                                                                          \
    F(ippAddStrings)                                                                                         \
    F(ippDelete)                                                                                             \
    F(ippFindAttribute)                                                                                      \
    F(ippGetBoolean)                                                                                         \
    F(ippGetCollection)                                                                                      \
    F(ippGetCount)                                                                                           \
    F(ippGetInteger)                                                                                         \
    F(ippGetString)                                                                                          \
    F(ippNewRequest)                                                                                         \
    F(ippPort)                                                                                               \
    F(pwgMediaForPPD)                                                                                        \
    F(pwgMediaForPWG)                                                                                        \
    F(pwgMediaForSize)

struct CupsFunctions {
#define UHR_CUPS_POINTER(name) decltype(&::name) name = nullptr;
    UHR_CUPS_FUNCTIONS(UHR_CUPS_POINTER)
#undef UHR_CUPS_POINTER
};

// libcups, loaded at the first print and not before: linked, it and the twenty libraries it
// brings (TLS, Kerberos, Avahi) would be loaded and relocated at every start, before the
// first window. Loaded once for the process and never unloaded, since a worker the program
// stopped waiting for may still be inside it. Null where it is missing or lacks a function.
const CupsFunctions *loadCups()
{
    static const CupsFunctions *const loaded = []() -> const CupsFunctions * {
        void *library = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return nullptr;
        static CupsFunctions functions;
        bool complete = true;
#define UHR_CUPS_LOOK_UP(name)                                                                               \
    functions.name = reinterpret_cast<decltype(functions.name)>(dlsym(library, #name));                      \
    complete = complete && functions.name;
        UHR_CUPS_FUNCTIONS(UHR_CUPS_LOOK_UP)
#undef UHR_CUPS_LOOK_UP
        return complete ? &functions : nullptr;
    }();
    return loaded;
}

// Only once loadCups() has succeeded.
const CupsFunctions &cups()
{
    return *loadCups();
}

// Long enough for a scheduler that answers to tell what it holds of a job it was just
// given, and to take it back.
constexpr milliseconds afterLimit{300};

// libcups asks on the terminal by default; a child at the desktop has no login to give.
const char *noPassword(const char *, http_t *, const char *, const char *, void *)
{
    return nullptr;
}

int msUntil(Clock::time_point t)
{
    const auto ms = std::chrono::duration_cast<milliseconds>(t - Clock::now()).count();
    return static_cast<int>(std::clamp<std::int64_t>(ms, 0, 60000));
}

bool ok(ipp_status_t status)
{
    return status <= IPP_STATUS_OK_EVENTS_COMPLETE;
}

int integer(ipp_t *collection, const char *name)
{
    ipp_attribute_t *a = cups().ippFindAttribute(collection, name, IPP_TAG_INTEGER);
    return a ? cups().ippGetInteger(a, 0) : -1;
}

// The smallest of a "...-supported" list, or -1.
int smallest(ipp_t *response, const char *name)
{
    ipp_attribute_t *a = cups().ippFindAttribute(response, name, IPP_TAG_INTEGER);
    if (!a)
        return -1;
    int m = cups().ippGetInteger(a, 0);
    for (int i = 1; i < cups().ippGetCount(a); ++i)
        m = std::min(m, cups().ippGetInteger(a, i));
    return m;
}

// The queue's default paper and the margins it cannot print on. IPP gives lengths in
// hundredths of a millimetre. No paper named: an invalid size.
PageSetup pageOf(ipp_t *response)
{
    int width = 0;
    int length = 0;
    int margin[4] = {-1, -1, -1, -1};  // left, top, right, bottom
    const char *const names[4] = {"media-left-margin", "media-top-margin", "media-right-margin",
                                  "media-bottom-margin"};
    if (ipp_attribute_t *col =
            cups().ippFindAttribute(response, "media-col-default", IPP_TAG_BEGIN_COLLECTION)) {
        ipp_t *media = cups().ippGetCollection(col, 0);
        if (ipp_attribute_t *size = cups().ippFindAttribute(media, "media-size", IPP_TAG_BEGIN_COLLECTION)) {
            width = std::max(0, integer(cups().ippGetCollection(size, 0), "x-dimension"));
            length = std::max(0, integer(cups().ippGetCollection(size, 0), "y-dimension"));
        }
        for (int i = 0; i < 4; ++i)
            margin[i] = integer(media, names[i]);
    }
    if (width == 0 || length == 0) {
        if (ipp_attribute_t *a = cups().ippFindAttribute(response, "media-default", IPP_TAG_ZERO)) {
            const char *keyword = cups().ippGetString(a, 0, nullptr);
            pwg_media_t *media = keyword ? cups().pwgMediaForPWG(keyword) : nullptr;
            if (!media && keyword)
                media = cups().pwgMediaForPPD(keyword);
            if (media) {
                width = media->width;
                length = media->length;
            }
        }
    }
    for (int i = 0; i < 4; ++i) {
        if (margin[i] < 0)
            margin[i] = smallest(response, (std::string(names[i]) + "-supported").c_str());
    }

    PageSetup page;
    page.paper = width > 0 && length > 0 ? QPageSize(QSizeF(width / 100.0, length / 100.0),
                                                     QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch)
                                         : QPageSize();
    const auto mm = [](int hundredths) { return std::max(0, hundredths) / 100.0; };
    page.printerMarginsMm = QMarginsF(mm(margin[0]), mm(margin[1]), mm(margin[2]), mm(margin[3]));
    return page;
}

// Talks to the print server for one job, on the worker thread. Every wait inside
// libcups is cut off at the deadline, or as soon as the program stops waiting.
class Worker {
public:
    explicit Worker(std::shared_ptr<CupsJob> job)
        : m_job(std::move(job))
        , m_deadline(m_job->deadline)
    {
    }
    ~Worker()
    {
        close();
        if (m_addresses)
            cups().httpAddrFreeList(m_addresses);
    }
    Worker(const Worker &) = delete;
    Worker &operator=(const Worker &) = delete;

    PrintResult run();

private:
    static int keepWaiting(http_t *, void *self);
    std::optional<PrintResult> connect();
    PrintResult listQueues();
    std::optional<PrintResult> lookUpQueue();
    PrintResult handOver();
    PrintResult handedOver();
    PrintResult notTaken();
    std::optional<bool> documentArrived();
    PrintResult failure() const;
    PrintResult cancelled(PrintResult result);
    bool reconnect();
    void close();

    std::shared_ptr<CupsJob> m_job;
    Clock::time_point m_deadline;
    bool m_cancelling = false;
    bool m_timedOut = false;
    http_addrlist_t *m_addresses = nullptr;
    http_t *m_http = nullptr;
    std::string m_queue;
    bool m_stopped = false;
    int m_jobId = 0;
};

int Worker::keepWaiting(http_t *, void *self)
{
    auto *w = static_cast<Worker *>(self);
    if (Clock::now() < w->m_deadline && (w->m_cancelling || !w->m_job->abandoned()))
        return 1;
    w->m_timedOut = true;
    return 0;
}

void Worker::close()
{
    if (m_http)
        cups().httpClose(m_http);
    m_http = nullptr;
}

PrintResult Worker::failure() const
{
    if (m_timedOut || !m_http || cups().httpGetStatus(m_http) == HTTP_STATUS_ERROR)
        return PrintResult::NoAnswer;
    switch (cups().cupsLastError()) {
    case IPP_STATUS_ERROR_NOT_AUTHENTICATED:
    case IPP_STATUS_ERROR_NOT_AUTHORIZED:
    case IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED:
        return PrintResult::LoginNeeded;
    case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS:
        return PrintResult::NotAccepting;
    case IPP_STATUS_ERROR_NOT_FOUND:
        return PrintResult::NoPrinter;
    case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE:
        return PrintResult::NoAnswer;
    default:
        return PrintResult::Failed;
    }
}

std::optional<PrintResult> Worker::connect()
{
    const char *server = cups().cupsServer();
    const int port = cups().ippPort();
    // A name lookup cannot be cut off; the program stops waiting for it at its own limit.
    m_addresses = cups().httpAddrGetList(server, AF_UNSPEC, std::to_string(port).c_str());
    if (m_job->abandoned() || !m_addresses)
        return PrintResult::NoAnswer;
    const bool local = cups().httpAddrLocalhost(&m_addresses->addr);
    m_http = cups().httpConnect2(server, port, m_addresses, AF_UNSPEC, cups().cupsEncryption(), 1,
                                 msUntil(m_deadline), nullptr);
    if (!m_http) {
        // Turned away at once on this machine (libcups keeps no reason): nothing
        // listens here, there is no print service.
        const bool turnedAway = Clock::now() + milliseconds(50) < m_deadline;
        return local && turnedAway ? PrintResult::NoPrinter : PrintResult::NoAnswer;
    }
    cups().httpSetTimeout(m_http, 0.1, keepWaiting, this);
    return std::nullopt;
}

// The server's printers and the default as libcups names it: the user's own (lpoptions,
// LPDEST, PRINTER) before the server's. A user's instances of a printer are that printer.
PrintResult Worker::listQueues()
{
    // A short question first shows whether the server answers at all: where it falls silent
    // inside the list, libcups tries again on a connection of its own.
    if (!cups().cupsGetDefault2(m_http) && (m_timedOut || cups().httpGetStatus(m_http) == HTTP_STATUS_ERROR))
        return PrintResult::NoAnswer;
    cups_dest_t *dests = nullptr;
    const int count = cups().cupsGetDests2(m_http, &dests);
    if (count <= 0) {
        cups().cupsFreeDests(count, dests);
        // No printers is what a server without any says, one way or another.
        const PrintResult why = failure();
        return why == PrintResult::Failed ? PrintResult::NoPrinter : why;
    }
    std::vector<std::string> queues;
    for (int i = 0; i < count; ++i) {
        if (!dests[i].instance)
            queues.emplace_back(dests[i].name);
    }
    std::optional<std::size_t> byDefault;
    if (const cups_dest_t *d = cups().cupsGetDest(nullptr, nullptr, count, dests)) {
        const auto it = std::find(queues.begin(), queues.end(), std::string(d->name));
        if (it != queues.end())
            byDefault = static_cast<std::size_t>(it - queues.begin());
    }
    cups().cupsFreeDests(count, dests);
    m_job->post(
        [job = m_job, queues = std::move(queues), byDefault] { job->queuesFound(queues, byDefault); });
    return PrintResult::Printed;
}

std::optional<PrintResult> Worker::lookUpQueue()
{
    m_queue = m_job->queue;

    static const char *const asked[] = {"printer-state",
                                        "printer-is-accepting-jobs",
                                        "media-default",
                                        "media-col-default",
                                        "media-left-margin-supported",
                                        "media-top-margin-supported",
                                        "media-right-margin-supported",
                                        "media-bottom-margin-supported"};
    ipp_t *request = cups().ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    char uri[HTTP_MAX_URI];
    cups().httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost",
                            cups().ippPort(), "/printers/%s", m_queue.c_str());
    cups().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    cups().ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                         static_cast<int>(std::size(asked)), nullptr, asked);
    ipp_t *response = cups().cupsDoRequest(m_http, request, ("/printers/" + m_queue).c_str());
    if (!response || !ok(cups().cupsLastError())) {
        cups().ippDelete(response);
        return failure();
    }
    ipp_attribute_t *state = cups().ippFindAttribute(response, "printer-state", IPP_TAG_ENUM);
    m_stopped = state && cups().ippGetInteger(state, 0) == IPP_PSTATE_STOPPED;
    ipp_attribute_t *accepting =
        cups().ippFindAttribute(response, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
    const bool takesJobs = !accepting || cups().ippGetBoolean(accepting, 0);
    const PageSetup page = pageOf(response);
    cups().ippDelete(response);
    if (!takesJobs)
        return PrintResult::NotAccepting;

    m_job->post([job = m_job, page] { job->pageFound(page); });
    return std::nullopt;
}

// The old connection may be stuck in the middle of a request: a new one, to the address
// already looked up, with a short limit of its own for all that follows.
bool Worker::reconnect()
{
    if (m_cancelling)
        return m_http != nullptr;
    close();
    m_cancelling = true;
    m_timedOut = false;
    m_deadline = Clock::now() + afterLimit;
    m_http = cups().httpConnect2(cups().cupsServer(), cups().ippPort(), m_addresses, AF_UNSPEC,
                                 cups().cupsEncryption(), 1, msUntil(m_deadline), nullptr);
    if (m_http)
        cups().httpSetTimeout(m_http, 0.1, keepWaiting, this);
    return m_http != nullptr;
}

PrintResult Worker::cancelled(PrintResult result)
{
    if (m_jobId == 0)
        return result;
    if (reconnect())
        cups().cupsCancelJob2(m_http, m_queue.c_str(), m_jobId, 0);
    m_jobId = 0;
    return result;
}

// Whether the job holds its document and is still to be printed; nothing where the
// server does not say.
std::optional<bool> Worker::documentArrived()
{
    static const char *const asked[] = {"job-state", "number-of-documents"};
    ipp_t *request = cups().ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    char uri[HTTP_MAX_URI];
    cups().httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost",
                            cups().ippPort(), "/jobs/%d", m_jobId);
    cups().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
    cups().ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                         static_cast<int>(std::size(asked)), nullptr, asked);
    ipp_t *response = cups().cupsDoRequest(m_http, request, "/jobs/");
    std::optional<bool> arrived;
    if (response && ok(cups().cupsLastError())) {
        ipp_attribute_t *state = cups().ippFindAttribute(response, "job-state", IPP_TAG_ENUM);
        const int documents = integer(response, "number-of-documents");
        const int s = state ? cups().ippGetInteger(state, 0) : IPP_JSTATE_PENDING;
        arrived = documents > 0 && s != IPP_JSTATE_CANCELED && s != IPP_JSTATE_ABORTED;
    }
    cups().ippDelete(response);
    return arrived;
}

// The document was not taken as asked. Where the server said why, that is the answer.
// Where the connection broke or fell silent, libcups keeps Create-Job's success as its
// last status or reports its own failure as an internal error, and only the server can
// tell whether the sheet arrived.
PrintResult Worker::notTaken()
{
    const ipp_status_t status = cups().cupsLastError();
    const bool silent = m_timedOut || cups().httpGetStatus(m_http) == HTTP_STATUS_ERROR || ok(status)
                     || status == IPP_STATUS_ERROR_INTERNAL;
    if (!silent)
        return cancelled(failure());
    if (!reconnect())
        return cancelled(PrintResult::NoAnswer);
    const std::optional<bool> arrived = documentArrived();
    if (!arrived)
        return cancelled(PrintResult::NoAnswer);
    // A program that stopped waiting has said "no answer": the job must not print then.
    return *arrived && !m_job->abandoned() ? handedOver() : cancelled(PrintResult::Failed);
}

PrintResult Worker::handedOver()
{
    m_jobId = 0;
    return m_stopped ? PrintResult::PrinterStopped : PrintResult::Printed;
}

PrintResult Worker::handOver()
{
    const std::optional<CupsJob::Pdf> pdf = m_job->waitForPdf();
    if (!pdf)
        return PrintResult::NoAnswer;
    if (pdf->bytes.isEmpty())
        return PrintResult::Failed;
    // However long the pages took, the server has its full time to take them.
    m_deadline = Clock::now() + m_job->handOverLimit;

    const QSizeF mm = pdf->page.paper.size(QPageSize::Millimeter);
    cups_option_t *options = nullptr;
    int count = 0;
    if (pwg_media_t *media = cups().pwgMediaForSize(qRound(mm.width() * 100), qRound(mm.height() * 100)))
        count = cups().cupsAddOption("media", media->pwg, count, &options);
    const char *title = m_job->title.c_str();
    m_jobId = cups().cupsCreateJob(m_http, m_queue.c_str(), title, count, options);
    cups().cupsFreeOptions(count, options);
    if (m_jobId == 0)
        return failure();
    if (cups().cupsStartDocument(m_http, m_queue.c_str(), m_jobId, title, CUPS_FORMAT_PDF, 1)
        != HTTP_STATUS_CONTINUE)
        return notTaken();
    if (cups().cupsWriteRequestData(m_http, pdf->bytes.constData(),
                                    static_cast<std::size_t>(pdf->bytes.size()))
        != HTTP_STATUS_CONTINUE)
        return notTaken();
    // Past this point the program waits for the server's answer, whatever its own limit.
    if (!m_job->commit())
        return cancelled(PrintResult::NoAnswer);
    // Only the server's answer to the document says that the sheet arrived.
    ipp_t *answer = cups().cupsGetResponse(m_http, ("/printers/" + m_queue).c_str());
    const bool taken = answer && ok(cups().cupsLastError());
    cups().ippDelete(answer);
    return taken ? handedOver() : notTaken();
}

PrintResult Worker::run()
{
    // Without libcups this machine has no print system.
    if (!loadCups())
        return PrintResult::NoPrinter;
    // libcups keeps its server and password callback per thread.
    cups().cupsSetPasswordCB2(noPassword, nullptr);
    if (!m_job->server.isEmpty())
        cups().cupsSetServer(m_job->server.constData());
    if (const auto problem = connect())
        return *problem;
    if (m_job->listOnly)
        return listQueues();
    if (const auto problem = lookUpQueue())
        return *problem;
    return handOver();
}

}  // namespace

void CupsJob::pdfReady(QByteArray pdf, const PageSetup &page)
{
    {
        const std::lock_guard lock(m_mutex);
        m_pdf = Pdf{std::move(pdf), page};
    }
    m_pdfGiven.notify_all();
}

bool CupsJob::abandon()
{
    {
        const std::lock_guard lock(m_mutex);
        if (m_committed)
            return false;
        m_abandoned = true;
        m_receiver = nullptr;
    }
    m_pdfGiven.notify_all();
    return true;
}

void CupsJob::detach()
{
    {
        const std::lock_guard lock(m_mutex);
        m_receiver = nullptr;
        if (!m_committed)
            m_abandoned = true;
    }
    m_pdfGiven.notify_all();
}

void CupsJob::post(std::function<void()> call)
{
    const std::lock_guard lock(m_mutex);
    if (m_receiver)
        QMetaObject::invokeMethod(m_receiver, std::move(call), Qt::QueuedConnection);
}

bool CupsJob::abandoned() const
{
    const std::lock_guard lock(m_mutex);
    return m_abandoned;
}

std::optional<CupsJob::Pdf> CupsJob::waitForPdf()
{
    std::unique_lock lock(m_mutex);
    m_pdfGiven.wait(lock, [this] { return m_pdf || m_abandoned; });
    if (m_abandoned || !m_pdf)
        return std::nullopt;
    return std::move(m_pdf);
}

bool CupsJob::commit()
{
    const std::lock_guard lock(m_mutex);
    if (m_abandoned)
        return false;
    m_committed = true;
    return true;
}

void startCupsJob(const std::shared_ptr<CupsJob> &job, QObject *receiver)
{
    {
        const std::lock_guard lock(job->m_mutex);
        job->m_receiver = receiver;
    }
    try {
        std::thread([job] {
            PrintResult result = PrintResult::Failed;
            {
                Worker worker(job);
                result = worker.run();
            }
            job->post([job, result] { job->finished(result); });
        }).detach();
    } catch (const std::system_error &) {
        job->post([job] { job->finished(PrintResult::Failed); });
    }
}

SystemPrinter::SystemPrinter(QByteArray server, PrintLimits limits, MessageBoxes *ask)
    : m_server(std::move(server))
    , m_limits(limits)
    , m_ask(ask)
    , m_maker(std::make_unique<PdfMaker>())
{
    connect(m_maker.get(), &PdfMaker::progress, this, &Printer::making);
    connect(m_maker.get(), &PdfMaker::finished, this, &SystemPrinter::pagesMade);
}

SystemPrinter::~SystemPrinter()
{
    if (m_job)
        m_job->detach();
}

void SystemPrinter::print(const PrintPages &pages)
{
    if (m_step != Step::Idle)
        return;
    m_pages = pages;
    if (m_chosen) {
        printOn(*m_chosen);
        return;
    }
    auto job = std::make_shared<CupsJob>();
    job->listOnly = true;
    const CupsJob *which = job.get();
    job->queuesFound = [this, which](const std::vector<std::string> &queues,
                                     std::optional<std::size_t> byDefault) {
        queuesFound(which, queues, byDefault);
    };
    startJob(std::move(job), Step::Listing);
}

void SystemPrinter::startJob(std::shared_ptr<CupsJob> job, Step step)
{
    job->server = m_server;
    job->deadline = Clock::now() + milliseconds(m_limits.worker);
    job->handOverLimit = milliseconds(m_limits.worker);
    const CupsJob *which = job.get();
    job->finished = [this, which](PrintResult result) { done(which, result); };
    m_job = std::move(job);
    m_step = step;
    m_watch = startTimer(m_limits.program, Qt::PreciseTimer);
    startCupsJob(m_job, this);
}

void SystemPrinter::queuesFound(const CupsJob *job, const std::vector<std::string> &queues,
                                std::optional<std::size_t> byDefault)
{
    if (job != m_job.get())
        return;
    // The list is done with: what its worker still sends is not waited for.
    killTimer(m_watch);
    m_watch = 0;
    m_job.reset();
    if (queues.size() == 1) {
        printOn(queues.front());
        return;
    }
    m_step = Step::Choosing;
    const std::optional<std::size_t> chosen =
        m_ask ? m_ask->choose({printerQuestionTitle, printerQuestion, queues, byDefault}) : byDefault;
    if (!chosen || *chosen >= queues.size()) {
        m_step = Step::Idle;
        // Several printers and none chosen, or none the default: nothing is printed.
        emit finished(m_ask ? PrintResult::Cancelled : PrintResult::NoPrinter);
        return;
    }
    if (m_ask)
        m_chosen = queues[*chosen];
    printOn(queues[*chosen]);
}

void SystemPrinter::printOn(const std::string &queue)
{
    auto job = std::make_shared<CupsJob>();
    job->queue = queue;
    job->title = m_pages.title;
    const CupsJob *which = job.get();
    job->pageFound = [this, which](const PageSetup &page) { pageFound(which, page); };
    startJob(std::move(job), Step::LookingUp);
}

void SystemPrinter::pageFound(const CupsJob *job, PageSetup page)
{
    if (job != m_job.get())
        return;
    if (!page.paper.isValid())
        page.paper = localePaper();
    // However long the pages take: the worker waits for them without a limit, and the
    // program's limit starts again once they are made.
    killTimer(m_watch);
    m_watch = 0;
    m_page = page;
    m_step = Step::Making;
    emit making(0, m_pages.count);
    m_maker->start(m_pages, page);
}

void SystemPrinter::pagesMade(const QByteArray &pdf)
{
    if (m_step != Step::Making)
        return;
    m_step = Step::HandingOver;
    m_watch = startTimer(m_limits.program, Qt::PreciseTimer);
    m_job->pdfReady(pdf, m_page);
}

void SystemPrinter::cancel()
{
    if (m_step != Step::Making)
        return;
    m_maker->cancel();
    // The worker has created no job yet: it gives up, and nothing reaches the printer.
    m_job->abandon();
    finish(PrintResult::Cancelled);
}

void SystemPrinter::done(const CupsJob *job, PrintResult result)
{
    if (job == m_job.get())
        finish(result);
}

void SystemPrinter::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_watch) {
        Printer::timerEvent(event);
        return;
    }
    // A job being closed on the server answers within the worker's own limit.
    if (m_job->abandon())
        finish(PrintResult::NoAnswer);
}

void SystemPrinter::finish(PrintResult result)
{
    if (m_watch)
        killTimer(m_watch);
    m_watch = 0;
    m_job.reset();
    m_step = Step::Idle;
    // A chosen printer that is gone is asked for again.
    if (result == PrintResult::NoPrinter)
        m_chosen.reset();
    emit finished(result);
}
