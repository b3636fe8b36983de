#include "ui/printer.h"

#include "ui/text.h"

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextStream>
#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

PrintResult printOn(QPrinter &printer, const PrintDocument &document)
{
    QPageLayout layout = printer.pageLayout();
    layout.setMode(QPageLayout::StandardMode);
    layout.setMargins(layout.minimumMargins());
    printer.setPageLayout(layout);
    printer.setFullPage(false);
    printer.setDocName(fromUtf8(document.title));

    QFont font(document.fontName);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(document.points);

    QPainter painter;
    if (!painter.begin(&printer))
        return PrintResult::Failed;
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QFontMetricsF metrics(font, &printer);
    const QRectF seite = printer.pageRect(QPrinter::DevicePixel);

    double breitest = 0;
    for (const TextLine &line : document.lines)
        breitest = std::max(breitest, lineEnd(metrics, line));
    const double faktor = breitest > seite.width() ? seite.width() / breitest : 1.0;
    painter.scale(faktor, faktor);
    const double seitenhoehe = seite.height() / faktor;

    double y = 0;
    for (const TextLine &line : document.lines) {
        if (!line.isEmpty()) {
            if (y > 0 && y + metrics.height() > seitenhoehe) {
                if (!printer.newPage())
                    return PrintResult::Failed;
                y = 0;
            }
            painter.drawText(QPointF(columnStart(metrics, line.column), y + metrics.ascent()),
                             fromUtf8(line.text));
        }
        y += metrics.lineSpacing();
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        return PrintResult::Failed;
    return PrintResult::Printed;
}

PrintResult QtPrinter::print(const PrintDocument &document)
{
    if (!printServiceReachable())
        return PrintResult::NoPrinter;
    const QPrinterInfo standard = QPrinterInfo::defaultPrinter();
    if (standard.isNull())
        return PrintResult::NoPrinter;
    QPrinter printer(standard, QPrinter::HighResolution);
    if (!printer.isValid())
        return PrintResult::NoPrinter;
    return printOn(printer, document);
}

PdfFilePrinter::PdfFilePrinter(QString path, QPageSize::PageSizeId paper)
    : m_path(std::move(path))
    , m_paper(paper)
{
}

PrintResult PdfFilePrinter::print(const PrintDocument &document)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(m_path);
    printer.setPageSize(QPageSize(m_paper));
    return printOn(printer, document);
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
