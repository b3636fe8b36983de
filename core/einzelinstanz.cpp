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
#include <QStandardPaths>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>
#include <vector>
#ifdef UHR_XCB
#include <xcb/xcb.h>
#endif

namespace {

// A running program answers at once (on a thread of its own); one that has not answered in
// this time is frozen, or is not Uhr.
constexpr int antwortZeitMs = 1000;
// A socket's address holds 108 bytes: a long name of the display is shortened, so that the
// socket can be reached in any runtime folder (see Platz).
constexpr qsizetype laengsterName = 64;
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

// The socket's name in the runtime folder: per platform and display.
QString socketname()
{
    const QString name = QStringLiteral("uhr-") + anzeige();
    if (name.size() <= laengsterName)
        return name;
    return QStringLiteral("uhr-")
         + QString::fromLatin1(
               QCryptographicHash::hash(anzeige().toUtf8(), QCryptographicHash::Sha1).toHex());
}

// A file descriptor, closed when it goes.
class Deskriptor {
public:
    Deskriptor() = default;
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
    Deskriptor(Deskriptor &&anderer) noexcept
        : m_fd(anderer.loslassen())
    {
    }
    Deskriptor &operator=(Deskriptor &&anderer) noexcept
    {
        Deskriptor weg(std::exchange(m_fd, anderer.loslassen()));
        return *this;
    }

    int fd() const { return m_fd; }
    int loslassen() { return std::exchange(m_fd, -1); }

private:
    int m_fd = -1;
};

// The socket's place in the runtime folder, and its address. A socket's address holds only
// 108 bytes; where the folder's path is longer, the address reaches the folder through its
// open descriptor.
class Platz {
public:
    explicit Platz(const QString &ort)
        : m_datei(QFile::encodeName(ort + QLatin1Char('/') + socketname()))
    {
        QByteArray ziel = m_datei;
        if (ziel.size() >= qsizetype(sizeof m_adresse.sun_path)) {
            m_ordner =
                Deskriptor(::open(QFile::encodeName(ort).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
            if (m_ordner.fd() < 0)
                return;
            ziel =
                "/proc/self/fd/" + QByteArray::number(m_ordner.fd()) + '/' + QFile::encodeName(socketname());
            if (ziel.size() >= qsizetype(sizeof m_adresse.sun_path))
                return;
        }
        m_adresse.sun_family = AF_UNIX;
        std::memcpy(m_adresse.sun_path, ziel.constData(), ziel.size() + 1);
    }

    bool gueltig() const { return m_adresse.sun_family == AF_UNIX; }
    const QByteArray &datei() const { return m_datei; }
    const sockaddr *adresse() const { return reinterpret_cast<const sockaddr *>(&m_adresse); }
    socklen_t laenge() const { return sizeof m_adresse; }

private:
    QByteArray m_datei;
    Deskriptor m_ordner;
    sockaddr_un m_adresse{};
};

// What lies at `datei` now (its kind and owner), if anything does.
std::optional<struct stat> vorfinden(const QByteArray &datei)
{
    struct stat info { };
    if (::lstat(datei.constData(), &info) != 0)
        return std::nullopt;
    return info;
}

// Held while a start decides whether it runs or hands over. The system frees it when the
// process ends, a crash included, so it never goes stale. What else lies at its place (a
// lock file another user left, say root starting Uhr with this runtime folder) goes: the
// folder is this user's. Invalid when it cannot be had in time; `belegt` then says whether
// another start holds it.
Deskriptor sperren(const QByteArray &datei, int ms, bool *belegt)
{
    *belegt = false;
    const QDeadlineTimer frist(ms);
    while (!frist.hasExpired()) {
        Deskriptor sperre(::open(datei.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600));
        struct stat info { };
        if (sperre.fd() < 0 || ::fstat(sperre.fd(), &info) != 0 || info.st_uid != ::geteuid()
            || !S_ISREG(info.st_mode)) {
            if (sperre.fd() < 0 && errno != EACCES && errno != EPERM && errno != ELOOP && errno != EISDIR)
                return {};
            if (::unlink(datei.constData()) != 0 && ::rmdir(datei.constData()) != 0)
                return {};
            continue;
        }
        while (::flock(sperre.fd(), LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK && errno != EINTR)
                return {};
            if (frist.hasExpired()) {
                *belegt = true;
                return {};
            }
            QThread::msleep(5);
        }
        // Another start may have replaced the file meanwhile; the lock counts on the one there.
        struct stat dort { };
        if (::stat(datei.constData(), &dort) == 0 && dort.st_ino == info.st_ino && dort.st_dev == info.st_dev)
            return sperre;
    }
    return {};
}

enum class Antwort { Uebernommen, Niemand, Stumm };

// Asks whoever listens at `platz` to take the start over, asking for `zoom`; on Uebernommen
// `laufend` holds the running program's zoom. Stumm: someone takes the connection (or would)
// but does not answer in time.
Antwort uebergeben(const Platz &platz, double zoom, double *laufend)
{
    const Deskriptor s(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (s.fd() < 0)
        return Antwort::Niemand;
    // A listener that takes nothing from its queue any more fills it, and then a connection waits.
    if (::connect(s.fd(), platz.adresse(), platz.laenge()) != 0)
        return errno == EAGAIN ? Antwort::Stumm : Antwort::Niemand;
    const QByteArray frage = zoomZeile(zoom);
    if (::send(s.fd(), frage.constData(), frage.size(), MSG_NOSIGNAL) != frage.size())
        return Antwort::Niemand;

    QByteArray antwort;
    const QDeadlineTimer frist(antwortZeitMs);
    while (!antwort.contains('\n') && antwort.size() < laengsteZeile) {
        pollfd warten{s.fd(), POLLIN, 0};
        const int bereit = ::poll(&warten, 1, int(frist.remainingTime()));
        if (bereit < 0 && errno == EINTR)
            continue;
        if (bereit == 0)
            return Antwort::Stumm;
        char teil[laengsteZeile];
        const ssize_t n = bereit < 0 ? -1 : ::read(s.fd(), teil, sizeof teil);
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        // Closed without an answer: a program that is ending.
        if (n <= 0)
            return Antwort::Niemand;
        antwort.append(teil, n);
    }
    return zoomLesen(antwort, laufend) ? Antwort::Uebernommen : Antwort::Niemand;
}

QString stelle(const QByteArray &datei)
{
    return QStringLiteral("„") + QFile::decodeName(datei) + QStringLiteral("“");
}

// For standard error: why this start cannot find out whether Uhr runs already.
QString nichtPruefbar(const QString &grund)
{
    return QStringLiteral(
               "uhr: Uhr kann nicht prüfen, ob es schon läuft, denn %1; dieser Start öffnet darum ein "
               "eigenes Fenster.")
        .arg(grund);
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
    const QString ort = laufzeitordner();
    if (ort.isEmpty())
        return false;
    const Platz platz(ort);
    if (!platz.gueltig()) {
        m_warnung = nichtPruefbar(
            QStringLiteral("der Ordner %1 ist nicht erreichbar").arg(stelle(QFile::encodeName(ort))));
        return false;
    }

    // Two starts at once: one after the other decides, so exactly one listens. The other
    // waits at most as long as one start asks a program that does not answer.
    const QByteArray sperrdatei = platz.datei() + ".lock";
    bool belegt = false;
    const Deskriptor sperre = sperren(sperrdatei, antwortZeitMs + antwortZeitMs / 2, &belegt);
    if (sperre.fd() < 0) {
        m_warnung =
            nichtPruefbar(belegt ? QStringLiteral("ein anderer Start von Uhr hängt")
                                 : QStringLiteral("%1 lässt sich nicht anlegen").arg(stelle(sperrdatei)));
        return false;
    }

    const std::optional<struct stat> vorgefunden = vorfinden(platz.datei());
    // Only a socket of this user's is asked: another's is not this user's program.
    if (vorgefunden && S_ISSOCK(vorgefunden->st_mode) && vorgefunden->st_uid == ::geteuid()) {
        switch (uebergeben(platz, m_zoom, &m_zoomDesLaufenden)) {
        case Antwort::Uebernommen:
            return true;
        case Antwort::Stumm:
            // Frozen, or not Uhr: this start runs, and later starts come to it.
            m_warnung =
                QStringLiteral("uhr: Uhr läuft schon, antwortet aber nicht; dieser Start öffnet darum ein "
                               "eigenes Fenster.");
            break;
        case Antwort::Niemand:
            // Left over from a program that crashed or is ending.
            break;
        }
    }
    // The runtime folder is this user's: what lies at the socket's place goes, but a folder
    // with something in it stays as it is.
    if (vorgefunden && ::unlink(platz.datei().constData()) != 0 && ::rmdir(platz.datei().constData()) != 0
        && errno != ENOENT) {
        m_warnung =
            nichtPruefbar(S_ISDIR(vorgefunden->st_mode)
                              ? QStringLiteral("an der Stelle %1 liegt ein Ordner, der nicht leer ist")
                                    .arg(stelle(platz.datei()))
                              : QStringLiteral("%1 lässt sich nicht ersetzen").arg(stelle(platz.datei())));
        return false;
    }

    // The runtime directory is the user's alone, so the socket needs no access rights of its own.
    Deskriptor lauscher(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    struct stat datei {};
    Deskriptor wecker(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
    if (lauscher.fd() < 0 || wecker.fd() < 0 || ::bind(lauscher.fd(), platz.adresse(), platz.laenge()) != 0
        || ::listen(lauscher.fd(), 16) != 0 || ::stat(platz.datei().constData(), &datei) != 0) {
        m_warnung = nichtPruefbar(
            QStringLiteral("an der Stelle %1 lässt sich kein Socket anlegen").arg(stelle(platz.datei())));
        return false;
    }
    m_pfad = platz.datei();
    m_inode = datei.st_ino;
    m_lauscher = lauscher.loslassen();
    m_wecker = wecker.loslassen();
    m_waechter = std::thread(&Einzelinstanz::antworten, this);
    return false;
}

void Einzelinstanz::schliessen()
{
    if (!m_waechter.joinable())
        return;
    const std::uint64_t eins = 1;
    while (::write(m_wecker, &eins, sizeof eins) < 0 && errno == EINTR) { }
    m_waechter.join();
    ::close(m_wecker);
    ::close(m_lauscher);
    m_wecker = m_lauscher = -1;
    // Only our own socket: one that replaced it after we stopped answering stays.
    struct stat datei {};
    if (::stat(m_pfad.constData(), &datei) == 0 && datei.st_ino == m_inode)
        ::unlink(m_pfad.constData());
}

void Einzelinstanz::antworten()
{
    // Later starts are answered here, apart from the windows: a program that is busy, or
    // still building its windows, answers at once all the same, and shows itself once it can.
    struct Verbindung {
        Deskriptor fd;
        QByteArray gelesen;
        QDeadlineTimer frist;
    };
    std::vector<Verbindung> offen;
    for (;;) {
        std::vector<pollfd> warten{{m_wecker, POLLIN, 0}, {m_lauscher, POLLIN, 0}};
        qint64 ms = -1;
        for (const Verbindung &v : offen) {
            warten.push_back({v.fd.fd(), POLLIN, 0});
            const qint64 rest = v.frist.remainingTime();
            ms = ms < 0 ? rest : std::min(ms, rest);
        }
        if (::poll(warten.data(), warten.size(), int(ms)) < 0 && errno != EINTR)
            return;
        if (warten[0].revents)
            return;
        for (std::size_t i = 0; i < offen.size(); ++i) {
            Verbindung &v = offen[i];
            bool fertig = v.frist.hasExpired();
            if (warten[i + 2].revents) {
                char teil[laengsteZeile];
                const ssize_t n = ::read(v.fd.fd(), teil, sizeof teil);
                if (n > 0)
                    v.gelesen.append(teil, n);
                const bool aufgegeben = n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR);
                // A whole line, or the other side gave up.
                fertig =
                    fertig || aufgegeben || v.gelesen.contains('\n') || v.gelesen.size() >= laengsteZeile;
            }
            if (!fertig)
                continue;
            double zoom = 1;
            // Only a start still waiting for the answer counts: one that gave up on a frozen
            // program opened its own window meanwhile, and this one stays behind it.
            const QByteArray antwort = zoomZeile(m_zoom);
            if (v.gelesen.contains('\n') && zoomLesen(v.gelesen, &zoom)
                && ::send(v.fd.fd(), antwort.constData(), antwort.size(), MSG_NOSIGNAL) == antwort.size())
                QMetaObject::invokeMethod(
                    this, [this, zoom] { emit erneutGestartet(zoom); }, Qt::QueuedConnection);
            v.fd = {};
        }
        std::erase_if(offen, [](const Verbindung &v) { return v.fd.fd() < 0; });
        if (warten[1].revents) {
            // Few starts come at once; anything beyond waits in the queue.
            while (offen.size() < 16) {
                const int verbindung = ::accept4(m_lauscher, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
                if (verbindung < 0 && errno == EINTR)
                    continue;
                if (verbindung < 0)
                    break;
                offen.push_back({Deskriptor(verbindung), {}, QDeadlineTimer(antwortZeitMs)});
            }
        }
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
