// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "core/einzelinstanz.h"

#include "core/anwendung.h"
#include "core/kommandozeile.h"
#include "core/zahltext.h"
#include "ui/message_boxes.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <poll.h>
#include <utility>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#ifdef UHR_XCB
#include <xcb/xcb.h>
#endif

namespace {

// A start that never gets an answer (the running program is ending) starts on its own.
constexpr int antwortZeitMs = 10000;
// A socket's address holds 108 bytes.
constexpr qsizetype laengsteAdresse = 100;
// "zoom 1.5\n" and a little more; anything longer is not from this program.
constexpr qsizetype laengsteZeile = 64;

QByteArray zoomZeile(double zoom)
{
    return "zoom " + QByteArray::number(zoom) + '\n';
}

bool zoomLesen(const QByteArray &text, double *zoom)
{
    const QByteArray zeile = text.left(text.indexOf('\n')).trimmed();
    if (!zeile.startsWith("zoom "))
        return false;
    bool ok = false;
    *zoom = zeile.mid(5).toDouble(&ok);
    return ok;
}

// The display a window of this program would open on.
QString anzeige()
{
    const QString plattform = QGuiApplication::platformName();
    QString name;
    if (plattform == QLatin1String("xcb")) {
        name = qEnvironmentVariable("DISPLAY");
        // ":0.0" and ":0" are the same display.
        const qsizetype doppelpunkt = name.lastIndexOf(QLatin1Char(':'));
        const qsizetype punkt = name.lastIndexOf(QLatin1Char('.'));
        if (doppelpunkt >= 0 && punkt > doppelpunkt)
            name.truncate(punkt);
    } else if (plattform.startsWith(QLatin1String("wayland"))) {
        name = qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
    }
    QString schluessel = name.isEmpty() ? plattform : plattform + QLatin1Char('-') + name;
    for (QChar &c : schluessel)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('-') && c != QLatin1Char('.'))
            c = QLatin1Char('_');
    return schluessel;
}

// The user's runtime directory. Without one from the session, a private folder of this
// user's in the temporary directory, as Qt would make it, but without Qt's warning at
// every start.
QString laufzeitordner()
{
    if (qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
        return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QString ort = QDir::tempPath() + QStringLiteral("/uhr-") + QString::number(getuid());
    QDir().mkdir(ort, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QFileInfo info(ort);
    const QFile::Permissions fremde = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
        | QFile::WriteOther | QFile::ExeOther;
    if (!info.isDir() || info.isSymLink() || info.ownerId() != getuid() || (info.permissions() & fremde))
        return {};
    return ort;
}

// The socket: per user (runtime directory), platform and display. Empty without a
// usable runtime directory.
QString adresse()
{
    const QString ort = laufzeitordner();
    if (ort.isEmpty())
        return {};
    QString adresse = ort + QStringLiteral("/uhr-") + anzeige();
    if (adresse.size() > laengsteAdresse)
        adresse = ort + QStringLiteral("/uhr-")
            + QString::fromLatin1(QCryptographicHash::hash(anzeige().toUtf8(), QCryptographicHash::Sha1).toHex());
    return adresse;
}

// A file descriptor, closed when it goes.
class Deskriptor {
public:
    explicit Deskriptor(int fd)
        : m_fd(fd)
    {
    }
    ~Deskriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Deskriptor(const Deskriptor &) = delete;
    Deskriptor &operator=(const Deskriptor &) = delete;

    int fd() const { return m_fd; }
    int loslassen() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

// Held while a start decides whether it runs or hands over. The system frees it when the
// process ends, a crash included, so it never goes stale.
bool sperren(const Deskriptor &datei, int ms)
{
    if (datei.fd() < 0)
        return false;
    QDeadlineTimer frist(ms);
    while (::flock(datei.fd(), LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || frist.hasExpired())
            return false;
        QThread::msleep(5);
    }
    return true;
}

std::optional<sockaddr_un> socketadresse(const QString &pfad)
{
    const QByteArray datei = QFile::encodeName(pfad);
    sockaddr_un adresse{};
    if (datei.size() >= qsizetype(sizeof adresse.sun_path))
        return std::nullopt;
    adresse.sun_family = AF_UNIX;
    std::memcpy(adresse.sun_path, datei.constData(), datei.size() + 1);
    return adresse;
}

// The running program's zoom, once it has taken `zoom` over; nothing when nobody listens
// or answers in time.
std::optional<double> uebergeben(const sockaddr_un &adresse, double zoom)
{
    const Deskriptor s(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (s.fd() < 0 || ::connect(s.fd(), reinterpret_cast<const sockaddr *>(&adresse), sizeof adresse) != 0)
        return std::nullopt;
    const QByteArray frage = zoomZeile(zoom);
    if (::send(s.fd(), frage.constData(), frage.size(), MSG_NOSIGNAL) != frage.size())
        return std::nullopt;

    QByteArray antwort;
    const QDeadlineTimer frist(antwortZeitMs);
    while (!antwort.contains('\n') && antwort.size() < laengsteZeile) {
        pollfd warten{s.fd(), POLLIN, 0};
        const int bereit = ::poll(&warten, 1, int(frist.remainingTime()));
        if (bereit < 0 && errno == EINTR)
            continue;
        if (bereit <= 0)
            return std::nullopt;
        char teil[laengsteZeile];
        const ssize_t n = ::read(s.fd(), teil, sizeof teil);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return std::nullopt;
        antwort.append(teil, n);
    }
    double laufend = 1;
    if (!zoomLesen(antwort, &laufend))
        return std::nullopt;
    return laufend;
}

}  // namespace

Einzelinstanz::Einzelinstanz(double zoom)
    : m_zoom(zoom)
{
    // A program that is ending takes no more starts over.
    if (qApp)
        connect(qApp, &QCoreApplication::aboutToQuit, this, &Einzelinstanz::schliessen);
}

Einzelinstanz::~Einzelinstanz()
{
    schliessen();
}

bool Einzelinstanz::anLaufendesUebergeben()
{
    const QString pfad = adresse();
    const std::optional<sockaddr_un> ziel = socketadresse(pfad);
    if (pfad.isEmpty() || !ziel)
        return false;

    // Two starts at once: one after the other decides, so exactly one listens.
    const Deskriptor sperre(::open(QFile::encodeName(pfad + QStringLiteral(".lock")).constData(),
                                   O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    if (!sperren(sperre, antwortZeitMs))
        return false;

    if (const std::optional<double> laufend = uebergeben(*ziel, m_zoom)) {
        m_zoomDesLaufenden = *laufend;
        return true;
    }

    // Nobody answers: the socket is left over from a program that crashed or is ending.
    // The runtime directory is the user's alone, so the socket needs no access rights of its own.
    Deskriptor lauscher(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    ::unlink(ziel->sun_path);
    struct stat datei {};
    if (lauscher.fd() < 0 || ::bind(lauscher.fd(), reinterpret_cast<const sockaddr *>(&*ziel), sizeof *ziel) != 0
        || ::listen(lauscher.fd(), 16) != 0 || ::stat(ziel->sun_path, &datei) != 0)
        return false;
    m_pfad = pfad;
    m_inode = datei.st_ino;
    m_lauscher = lauscher.loslassen();
    m_melder = new QSocketNotifier(m_lauscher, QSocketNotifier::Read, this);
    connect(m_melder, &QSocketNotifier::activated, this, &Einzelinstanz::annehmen);
    return false;
}

void Einzelinstanz::schliessen()
{
    if (m_lauscher < 0)
        return;
    delete m_melder;
    m_melder = nullptr;
    ::close(m_lauscher);
    m_lauscher = -1;
    // Only our own socket: one that replaced it after we stopped answering stays.
    struct stat datei {};
    const QByteArray name = QFile::encodeName(m_pfad);
    if (::stat(name.constData(), &datei) == 0 && datei.st_ino == m_inode)
        ::unlink(name.constData());
}

void Einzelinstanz::annehmen()
{
    for (;;) {
        const int verbindung = ::accept4(m_lauscher, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (verbindung < 0) {
            if (errno == EINTR)
                continue;
            return;  // all taken
        }
        auto *melder = new QSocketNotifier(verbindung, QSocketNotifier::Read, this);
        auto gelesen = std::make_shared<QByteArray>();
        connect(melder, &QSocketNotifier::activated, this, [this, melder, verbindung, gelesen] {
            char teil[laengsteZeile];
            const ssize_t n = ::read(verbindung, teil, sizeof teil);
            if (n < 0 && (errno == EAGAIN || errno == EINTR))
                return;
            if (n > 0)
                gelesen->append(teil, n);
            const bool ganz = gelesen->contains('\n');
            if (!ganz && n > 0 && gelesen->size() < laengsteZeile)
                return;
            // A whole line, or the other side gave up.
            double zoom = 1;
            const bool verstanden = ganz && zoomLesen(*gelesen, &zoom);
            if (verstanden) {
                const QByteArray antwort = zoomZeile(m_zoom);
                ::send(verbindung, antwort.constData(), antwort.size(), MSG_NOSIGNAL);
            }
            melder->setEnabled(false);
            melder->deleteLater();
            ::close(verbindung);
            if (verstanden)
                emit erneutGestartet(zoom);
        });
    }
}

namespace {

// A window the program shows that the window manager has withdrawn all the same (Qt learns
// of that only as an unmap) is mapped again, for the window manager to take it anew. One it
// is just taking, or a window without a window manager, takes a second map as nothing.
void zurueckAufDenSchirm(QWidget &fenster)
{
#ifdef UHR_XCB
    const auto *x = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // Offscreen, Qt has the interface but no connection.
    xcb_connection_t *c = x ? x->connection() : nullptr;
    if (!c || !fenster.internalWinId())
        return;
    const auto kennung = static_cast<xcb_window_t>(fenster.internalWinId());
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> wmState(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, 8, "WM_STATE"), nullptr), &std::free);
    if (!wmState)
        return;
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> zustand(
        xcb_get_property_reply(c, xcb_get_property(c, 0, kennung, wmState->atom, wmState->atom, 0, 1), nullptr),
        &std::free);
    // ICCCM: 0 is withdrawn, 1 normal, 3 iconic; no WM_STATE at all is withdrawn too.
    const bool zurueckgezogen = !zustand || xcb_get_property_value_length(zustand.get()) < 4
        || *static_cast<const std::uint32_t *>(xcb_get_property_value(zustand.get())) == 0;
    if (zurueckgezogen) {
        xcb_map_window(c, kennung);
        xcb_flush(c);
    }
#else
    Q_UNUSED(fenster);
#endif
}

void nachVorn(QWidget &fenster)
{
    fenster.setWindowState(fenster.windowState() & ~Qt::WindowMinimized);
    zurueckAufDenSchirm(fenster);
    fenster.raise();
    fenster.activateWindow();
}

}  // namespace

void erneuteStartsZeigen(Einzelinstanz &instanz, Anwendung &anwendung, MessageBoxes &meldungen,
                         double eigenerZoom)
{
    QObject::connect(&instanz, &Einzelinstanz::erneutGestartet, &instanz,
                     [&anwendung, &meldungen, eigenerZoom](double zoom) {
                         // A start is the child asking for the program: something of it is
                         // to be seen, the main window where nothing else is.
                         QWidget *fenster = anwendung.sichtbaresFenster();
                         if (!fenster) {
                             fenster = &anwendung.hauptfenster();
                             fenster->show();
                         }
                         nachVorn(*fenster);
                         // An open message box stays on top and is answered first; no second box.
                         if (QWidget *offen = QApplication::activeModalWidget()) {
                             nachVorn(*offen);
                             return;
                         }
                         if (gleicherZoom(zoom, eigenerZoom))
                             return;
                         meldungen.show(MessageBox::info(
                             "U h r", std::string("Uhr läuft schon.") + zeilenumbruch
                                          + "Eine andere Größe gilt erst, wenn Uhr mit „E n d e“ beendet und neu "
                                            "gestartet wird."));
                     },
                     // The box waits for the child: not inside the socket's own notification.
                     Qt::QueuedConnection);
}

QString laeuftSchonZeile()
{
    return QStringLiteral("uhr: Uhr läuft schon; eine andere Größe gilt erst, wenn Uhr beendet und neu "
                          "gestartet wird.");
}
