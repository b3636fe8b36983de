#include "ui/printer.h"

#include "ui/text.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextStream>
#include <algorithm>
#include <cerrno>
#include <cmath>

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Margins in points. A page layout keeps them in whole points, and a PDF reader's box
// of a word reaches a little past Qt's ascent and advances: half a point to spare.
QMarginsF marginsPt(const QMarginsF &reportedMm)
{
    const auto pt = [](double mm) {
        return std::ceil(std::max(mm, minimumMarginMm) * 72.0 / 25.4 + 0.5);
    };
    return {pt(reportedMm.left()), pt(reportedMm.top()), pt(reportedMm.right()), pt(reportedMm.bottom())};
}

}  // namespace

bool layOutOnPage(QPagedPaintDevice &device, const PrintDocument &document, const PageSetup &page)
{
    if (!device.setPageLayout(QPageLayout(page.paper, QPageLayout::Portrait,
                                          marginsPt(page.printerMarginsMm), QPageLayout::Point)))
        return false;

    QFont font(document.fontName);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(document.points);

    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QFontMetricsF metrics(font, &device);

    // The sheet's extent at full size: its widest line, and down to the last text
    // line's descent.
    double breitest = 0;
    double hoehe = 0;
    for (std::size_t i = 0; i < document.lines.size(); ++i) {
        const TextLine &line = document.lines[i];
        if (line.isEmpty())
            continue;
        breitest = std::max(breitest, lineEnd(metrics, line));
        hoehe = static_cast<double>(i) * metrics.lineSpacing() + metrics.height();
    }
    // Paint device metrics are those of the area inside the margins.
    double faktor = 1.0;
    if (breitest > device.width())
        faktor = std::min(faktor, device.width() / breitest);
    if (hoehe > device.height())
        faktor = std::min(faktor, device.height() / hoehe);
    painter.scale(faktor, faktor);

    double y = 0;
    for (const TextLine &line : document.lines) {
        if (!line.isEmpty())
            painter.drawText(QPointF(columnStart(metrics, line.column), y + metrics.ascent()),
                             fromUtf8(line.text));
        y += metrics.lineSpacing();
    }
    return painter.end();
}

QByteArray pdfOf(const PrintDocument &document, const PageSetup &page)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(fromUtf8(document.title));
        if (!layOutOnPage(writer, document, page))
            return {};
    }
    return bytes;
}

namespace {

PrintResult printOnDefault(const PrintDocument &document)
{
    if (!printServiceReachable())
        return PrintResult::NoPrinter;
    const QPrinterInfo standard = QPrinterInfo::defaultPrinter();
    if (standard.isNull())
        return PrintResult::NoPrinter;
    QPrinter printer(standard, QPrinter::HighResolution);
    if (!printer.isValid())
        return PrintResult::NoPrinter;
    printer.setDocName(fromUtf8(document.title));
    QPageLayout layout = printer.pageLayout();
    layout.setUnits(QPageLayout::Millimeter);
    if (!layOutOnPage(printer, document, {layout.pageSize(), layout.minimumMargins()})
        || printer.printerState() == QPrinter::Error)
        return PrintResult::Failed;
    return PrintResult::Printed;
}

}  // namespace

void QtPrinter::print(const PrintDocument &document)
{
    emit finished(printOnDefault(document));
}

PdfFilePrinter::PdfFilePrinter(QString path, QPageSize::PageSizeId paper)
    : m_path(std::move(path))
    , m_paper(paper)
{
}

void PdfFilePrinter::print(const PrintDocument &document)
{
    bool geschrieben = false;
    {
        QPdfWriter writer(m_path);
        writer.setTitle(fromUtf8(document.title));
        geschrieben = layOutOnPage(writer, document, {QPageSize(m_paper), {}});
    }
    emit finished(geschrieben ? PrintResult::Printed : PrintResult::Failed);
}

namespace {

// Connects without blocking and waits at most `wartezeit` ms.
bool verbindet(int familie, const sockaddr *adresse, socklen_t laenge, int wartezeit)
{
    const int fd = ::socket(familie, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    bool erreicht = ::connect(fd, adresse, laenge) == 0;
    if (!erreicht && errno == EINPROGRESS) {
        pollfd p{fd, POLLOUT, 0};
        if (::poll(&p, 1, wartezeit) == 1) {
            int fehler = 0;
            socklen_t l = sizeof fehler;
            erreicht = ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &fehler, &l) == 0 && fehler == 0;
        }
    }
    ::close(fd);
    return erreicht;
}

bool socketErreichbar(const QByteArray &pfad)
{
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    if (pfad.size() >= static_cast<qsizetype>(sizeof adresse.sun_path))
        return false;
    std::copy(pfad.begin(), pfad.end(), adresse.sun_path);
    return verbindet(AF_UNIX, reinterpret_cast<const sockaddr *>(&adresse), sizeof adresse, 500);
}

bool hostErreichbar(const QByteArray &host, const QByteArray &port)
{
    addrinfo wunsch{};
    wunsch.ai_socktype = SOCK_STREAM;
    addrinfo *liste = nullptr;
    if (::getaddrinfo(host.constData(), port.constData(), &wunsch, &liste) != 0)
        return false;
    bool erreicht = false;
    for (addrinfo *a = liste; a && !erreicht; a = a->ai_next)
        erreicht = verbindet(a->ai_family, a->ai_addr, a->ai_addrlen, 500);
    ::freeaddrinfo(liste);
    return erreicht;
}

// "ServerName" of a CUPS client configuration file, if it names one.
QByteArray serverAusDatei(const QString &pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    while (!datei.atEnd()) {
        const QList<QByteArray> teile = datei.readLine().simplified().split(' ');
        if (teile.size() >= 2 && teile[0].compare("ServerName", Qt::CaseInsensitive) == 0)
            return teile[1];
    }
    return {};
}

// The server as libcups would choose it.
QByteArray cupsServer()
{
    QByteArray server = qgetenv("CUPS_SERVER");
    if (server.isEmpty())
        server = serverAusDatei(QDir::homePath() + QStringLiteral("/.cups/client.conf"));
    if (server.isEmpty())
        server = serverAusDatei(QStringLiteral("/etc/cups/client.conf"));
    if (server.isEmpty())
        server = QFile::exists(QStringLiteral("/run/cups/cups.sock")) ? "/run/cups/cups.sock"
                                                                      : "localhost";
    return server;
}

}  // namespace

bool printServiceReachable()
{
    QByteArray server = cupsServer();
    if (server.startsWith('/'))
        return socketErreichbar(server);
    // "host:port/version=1.1": the part after the slash is no address.
    if (server.contains('/'))
        server = server.left(server.indexOf('/'));
    QByteArray port = qgetenv("IPP_PORT");
    if (port.isEmpty())
        port = "631";
    if (server.startsWith('[')) {
        const int ende = server.indexOf(']');
        if (server.mid(ende + 1).startsWith(':'))
            port = server.mid(ende + 2);
        server = server.mid(1, ende - 1);
    } else if (server.count(':') == 1) {
        port = server.mid(server.indexOf(':') + 1);
        server = server.left(server.indexOf(':'));
    }
    return hostErreichbar(server, port);
}
