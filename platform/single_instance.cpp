// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "platform/single_instance.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A running program answers at once (on a thread of its own); one that has not answered in
// this time is frozen, or is not Uhr.
constexpr int answerMs = 1000;
// A socket's address holds 108 bytes: a long name of the display is shortened, so that the
// socket can be reached in any runtime folder (see SocketPlace).
constexpr qsizetype longestName = 64;
// "zoom 1.5\n" and a little more; anything longer is not from this program.
constexpr qsizetype longestLine = 64;

QByteArray zoomLine(double zoom)
{
    return "zoom " + QByteArray::number(zoom) + '\n';
}

bool readZoom(const QByteArray &text, double *zoom)
{
    const QByteArray line = text.left(text.indexOf('\n')).trimmed();
    if (!line.startsWith("zoom "))
        return false;
    bool ok = false;
    *zoom = line.mid(5).toDouble(&ok);
    return ok;
}

// The display a window of this program would open on.
QString display()
{
    const QString platform = QGuiApplication::platformName();
    QString name;
    if (platform == QLatin1String("xcb")) {
        name = qEnvironmentVariable("DISPLAY");
        // ":0.0" and ":0" are the same display.
        const qsizetype colon = name.lastIndexOf(QLatin1Char(':'));
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        if (colon >= 0 && dot > colon)
            name.truncate(dot);
    } else if (platform.startsWith(QLatin1String("wayland"))) {
        name = qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
    }
    QString key = name.isEmpty() ? platform : platform + QLatin1Char('-') + name;
    for (QChar &c : key)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('-') && c != QLatin1Char('.'))
            c = QLatin1Char('_');
    return key;
}

// The user's runtime directory. Without one from the session, a private folder of this
// user's in the temporary directory, as Qt would make it, but without Qt's warning at
// every start.
QString runtimeFolder()
{
    if (qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
        return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QString folder = QDir::tempPath() + QStringLiteral("/uhr-") + QString::number(getuid());
    QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QFileInfo info(folder);
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
                                    | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    if (!info.isDir() || info.isSymLink() || info.ownerId() != getuid() || (info.permissions() & others))
        return {};
    return folder;
}

// The socket's name in the runtime folder: per platform and display.
QString socketName()
{
    const QString name = QStringLiteral("uhr-") + display();
    if (name.size() <= longestName)
        return name;
    return QStringLiteral("uhr-")
         + QString::fromLatin1(
               QCryptographicHash::hash(display().toUtf8(), QCryptographicHash::Sha1).toHex());
}

// A file descriptor, closed when it goes.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd)
        : m_fd(fd)
    {
    }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    Descriptor(Descriptor &&other) noexcept
        : m_fd(other.release())
    {
    }
    Descriptor &operator=(Descriptor &&other) noexcept
    {
        Descriptor gone(std::exchange(m_fd, other.release()));
        return *this;
    }

    int fd() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd = -1;
};

// The socket's place in the runtime folder, and its address. A socket's address holds only
// 108 bytes; where the folder's path is longer, the address reaches the folder through its
// open descriptor.
class SocketPlace {
public:
    explicit SocketPlace(const QString &folder)
        : m_file(QFile::encodeName(folder + QLatin1Char('/') + socketName()))
    {
        QByteArray target = m_file;
        if (target.size() >= qsizetype(sizeof m_address.sun_path)) {
            m_folder =
                Descriptor(::open(QFile::encodeName(folder).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
            if (m_folder.fd() < 0)
                return;
            target =
                "/proc/self/fd/" + QByteArray::number(m_folder.fd()) + '/' + QFile::encodeName(socketName());
            if (target.size() >= qsizetype(sizeof m_address.sun_path))
                return;
        }
        m_address.sun_family = AF_UNIX;
        std::memcpy(m_address.sun_path, target.constData(), target.size() + 1);
    }

    bool valid() const { return m_address.sun_family == AF_UNIX; }
    const QByteArray &file() const { return m_file; }
    const sockaddr *address() const { return reinterpret_cast<const sockaddr *>(&m_address); }
    socklen_t length() const { return sizeof m_address; }

private:
    QByteArray m_file;
    Descriptor m_folder;
    sockaddr_un m_address{};
};

// What lies at `datei` now (its kind and owner), if anything does.
std::optional<struct stat> whatLiesAt(const QByteArray &file)
{
    struct stat info {};
    if (::lstat(file.constData(), &info) != 0)
        return std::nullopt;
    return info;
}

// Held while a start decides whether it runs or hands over. The system frees it when the
// process ends, a crash included, so it never goes stale. What else lies at its place (a
// lock file another user left, say root starting Uhr with this runtime folder) goes: the
// folder is this user's. Invalid when it cannot be had in time; `taken` then says whether
// another start holds it.
Descriptor lockFile(const QByteArray &file, int ms, bool *taken)
{
    *taken = false;
    const QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        Descriptor held(::open(file.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600));
        struct stat info {};
        if (held.fd() < 0 || ::fstat(held.fd(), &info) != 0 || info.st_uid != ::geteuid()
            || !S_ISREG(info.st_mode)) {
            if (held.fd() < 0 && errno != EACCES && errno != EPERM && errno != ELOOP && errno != EISDIR)
                return {};
            if (::unlink(file.constData()) != 0 && ::rmdir(file.constData()) != 0)
                return {};
            continue;
        }
        while (::flock(held.fd(), LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK && errno != EINTR)
                return {};
            if (deadline.hasExpired()) {
                *taken = true;
                return {};
            }
            QThread::msleep(5);
        }
        // Another start may have replaced the file meanwhile; the lock counts on the one there.
        struct stat there {};
        if (::stat(file.constData(), &there) == 0 && there.st_ino == info.st_ino
            && there.st_dev == info.st_dev)
            return held;
    }
    return {};
}

enum class Answer { TakenOver, Nobody, Silent };

// Asks whoever listens at `place` to take the start over, asking for `zoom`; on TakenOver
// `running` holds the running program's zoom. Silent: someone takes the connection (or would)
// but does not answer in time.
Answer handOver(const SocketPlace &place, double zoom, double *running)
{
    const Descriptor s(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (s.fd() < 0)
        return Answer::Nobody;
    // A listener that takes nothing from its queue any more fills it, and then a connection waits.
    if (::connect(s.fd(), place.address(), place.length()) != 0)
        return errno == EAGAIN ? Answer::Silent : Answer::Nobody;
    const QByteArray question = zoomLine(zoom);
    if (::send(s.fd(), question.constData(), question.size(), MSG_NOSIGNAL) != question.size())
        return Answer::Nobody;

    QByteArray reply;
    const QDeadlineTimer deadline(answerMs);
    while (!reply.contains('\n') && reply.size() < longestLine) {
        pollfd waiting{s.fd(), POLLIN, 0};
        const int ready = ::poll(&waiting, 1, int(deadline.remainingTime()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready == 0)
            return Answer::Silent;
        char part[longestLine];
        const ssize_t n = ready < 0 ? -1 : ::read(s.fd(), part, sizeof part);
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        // Closed without an answer: a program that is ending.
        if (n <= 0)
            return Answer::Nobody;
        reply.append(part, n);
    }
    return readZoom(reply, running) ? Answer::TakenOver : Answer::Nobody;
}

QString quoted(const QByteArray &file)
{
    return QStringLiteral("„") + QFile::decodeName(file) + QStringLiteral("“");
}

// For standard error: why this start cannot find out whether Uhr runs already.
QString cannotCheck(const QString &reason)
{
    return QStringLiteral(
               "uhr: Uhr kann nicht prüfen, ob es schon läuft, denn %1; dieser Start öffnet darum ein "
               "eigenes Fenster.")
        .arg(reason);
}

}  // namespace

SingleInstance::SingleInstance(double zoom)
    : m_zoom(zoom)
{
    // A program that is ending takes no more starts over.
    if (qApp)
        connect(qApp, &QCoreApplication::aboutToQuit, this, &SingleInstance::close);
}

SingleInstance::~SingleInstance()
{
    close();
}

bool SingleInstance::handOverToRunning()
{
    const QString folder = runtimeFolder();
    if (folder.isEmpty())
        return false;
    const SocketPlace place(folder);
    if (!place.valid()) {
        m_warning = cannotCheck(
            QStringLiteral("der Ordner %1 ist nicht erreichbar").arg(quoted(QFile::encodeName(folder))));
        return false;
    }

    // Two starts at once: one after the other decides, so exactly one listens. The other
    // waits at most as long as one start asks a program that does not answer.
    const QByteArray lockPath = place.file() + ".lock";
    bool taken = false;
    const Descriptor held = lockFile(lockPath, answerMs + answerMs / 2, &taken);
    if (held.fd() < 0) {
        m_warning = cannotCheck(taken ? QStringLiteral("ein anderer Start von Uhr hängt")
                                      : QStringLiteral("%1 lässt sich nicht anlegen").arg(quoted(lockPath)));
        return false;
    }

    const std::optional<struct stat> found = whatLiesAt(place.file());
    // Only a socket of this user's is asked: another's is not this user's program.
    if (found && S_ISSOCK(found->st_mode) && found->st_uid == ::geteuid()) {
        switch (handOver(place, m_zoom, &m_runningZoom)) {
        case Answer::TakenOver:
            return true;
        case Answer::Silent:
            // Frozen, or not Uhr: this start runs, and later starts come to it.
            m_warning =
                QStringLiteral("uhr: Uhr läuft schon, antwortet aber nicht; dieser Start öffnet darum ein "
                               "eigenes Fenster.");
            break;
        case Answer::Nobody:
            // Left over from a program that crashed or is ending.
            break;
        }
    }
    // The runtime folder is this user's: what lies at the socket's place goes, but a folder
    // with something in it stays as it is.
    if (found && ::unlink(place.file().constData()) != 0 && ::rmdir(place.file().constData()) != 0
        && errno != ENOENT) {
        m_warning =
            cannotCheck(S_ISDIR(found->st_mode)
                            ? QStringLiteral("an der Stelle %1 liegt ein Ordner, der nicht leer ist")
                                  .arg(quoted(place.file()))
                            : QStringLiteral("%1 lässt sich nicht ersetzen").arg(quoted(place.file())));
        return false;
    }

    // The runtime directory is the user's alone, so the socket needs no access rights of its own.
    Descriptor listener(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    struct stat file {};
    Descriptor wake(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
    if (listener.fd() < 0 || wake.fd() < 0 || ::bind(listener.fd(), place.address(), place.length()) != 0
        || ::listen(listener.fd(), 16) != 0 || ::stat(place.file().constData(), &file) != 0) {
        m_warning = cannotCheck(
            QStringLiteral("an der Stelle %1 lässt sich kein Socket anlegen").arg(quoted(place.file())));
        return false;
    }
    m_path = place.file();
    m_inode = file.st_ino;
    m_listener = listener.release();
    m_wake = wake.release();
    m_answering = std::thread(&SingleInstance::answer, this);
    return false;
}

void SingleInstance::close()
{
    if (!m_answering.joinable())
        return;
    const std::uint64_t one = 1;
    while (::write(m_wake, &one, sizeof one) < 0 && errno == EINTR) {}
    m_answering.join();
    ::close(m_wake);
    ::close(m_listener);
    m_wake = m_listener = -1;
    // Only our own socket: one that replaced it after we stopped answering stays.
    struct stat file {};
    if (::stat(m_path.constData(), &file) == 0 && file.st_ino == m_inode)
        ::unlink(m_path.constData());
}

void SingleInstance::answer()
{
    // Later starts are answered here, apart from the windows: a program that is busy, or
    // still building its windows, answers at once all the same, and shows itself once it can.
    struct Connection {
        Descriptor fd;
        QByteArray read;
        QDeadlineTimer deadline;
    };
    std::vector<Connection> open;
    for (;;) {
        std::vector<pollfd> waiting{{m_wake, POLLIN, 0}, {m_listener, POLLIN, 0}};
        qint64 ms = -1;
        for (const Connection &v : open) {
            waiting.push_back({v.fd.fd(), POLLIN, 0});
            const qint64 rest = v.deadline.remainingTime();
            ms = ms < 0 ? rest : std::min(ms, rest);
        }
        if (::poll(waiting.data(), waiting.size(), int(ms)) < 0 && errno != EINTR)
            return;
        if (waiting[0].revents)
            return;
        for (std::size_t i = 0; i < open.size(); ++i) {
            Connection &v = open[i];
            bool done = v.deadline.hasExpired();
            if (waiting[i + 2].revents) {
                char part[longestLine];
                const ssize_t n = ::read(v.fd.fd(), part, sizeof part);
                if (n > 0)
                    v.read.append(part, n);
                const bool gaveUp = n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR);
                // A whole line, or the other side gave up.
                done = done || gaveUp || v.read.contains('\n') || v.read.size() >= longestLine;
            }
            if (!done)
                continue;
            double zoom = 1;
            // Only a start still waiting for the answer counts: one that gave up on a frozen
            // program opened its own window meanwhile, and this one stays behind it.
            const QByteArray reply = zoomLine(m_zoom);
            if (v.read.contains('\n') && readZoom(v.read, &zoom)
                && ::send(v.fd.fd(), reply.constData(), reply.size(), MSG_NOSIGNAL) == reply.size())
                QMetaObject::invokeMethod(
                    this, [this, zoom] { emit startedAgain(zoom); }, Qt::QueuedConnection);
            v.fd = {};
        }
        std::erase_if(open, [](const Connection &v) { return v.fd.fd() < 0; });
        if (waiting[1].revents) {
            // Few starts come at once; anything beyond waits in the queue.
            while (open.size() < 16) {
                const int connection = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
                if (connection < 0 && errno == EINTR)
                    continue;
                if (connection < 0)
                    break;
                open.push_back({Descriptor(connection), {}, QDeadlineTimer(answerMs)});
            }
        }
    }
}
