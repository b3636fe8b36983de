// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "platform/whole_file.h"

#include <QFile>
#include <QRandomGenerator>
#include <QString>
#include <cerrno>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray lokal(const std::string &utf8)
{
    return QFile::encodeName(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

// The new file's name: hidden, after the file it becomes, short enough for any file system.
std::string neuerName(const std::string &ordner, const std::string &name)
{
    const std::string kurz = name.substr(0, 100);
    const QByteArray zufall = QByteArray::number(QRandomGenerator::global()->generate(), 36);
    return ordner + "/." + kurz + "-" + zufall.toStdString() + ".tmp";
}

bool allesGeschrieben(int fd, const QByteArray &bytes)
{
    const char *rest = bytes.constData();
    qsizetype offen = bytes.size();
    while (offen > 0) {
        const ssize_t n = ::write(fd, rest, static_cast<std::size_t>(offen));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        rest += n;
        offen -= n;
    }
    return true;
}

}  // namespace

std::string writeErrorText(int error, const std::string &folder)
{
    switch (error) {
    case EROFS:
        return "Der Ordner ist schreibgeschützt.";
    case EACCES:
    case EPERM: {
        // A folder of one's own that is only write-protected says so; any other is not ours.
        struct stat st {};
        if (::stat(lokal(folder).constData(), &st) == 0 && st.st_uid == ::geteuid() && !(st.st_mode & S_IWUSR))
            return "Der Ordner ist schreibgeschützt.";
        return "Keine Berechtigung.";
    }
    case ENOSPC:
    case EDQUOT:
        return "Der Datenträger ist voll.";
    case ENOENT:
    case ENOTDIR:
        return "Der Ordner fehlt.";
    case EISDIR:
        return "Unter diesem Namen gibt es schon einen Ordner.";
    case ENAMETOOLONG:
        return "Der Dateiname ist zu lang.";
    case EIO:
        return "Der Datenträger meldet einen Fehler.";
    default:
        break;
    }
    return "Die Datei konnte nicht geschrieben werden.";
}

std::optional<std::string> writeWholeFile(const std::string &path, const QByteArray &bytes)
{
    const std::filesystem::path ziel(path);
    if (ziel.filename().empty())
        return "Der Dateiname fehlt.";
    const std::string ordner = ziel.has_parent_path() ? ziel.parent_path().string() : ".";
    const QByteArray zielLokal = lokal(path);

    // A file that is replaced keeps who may read it.
    struct stat alt {};
    const bool ersetzt = ::stat(zielLokal.constData(), &alt) == 0 && S_ISREG(alt.st_mode);

    std::string neu;
    int fd = -1;
    for (int versuch = 0; fd < 0; ++versuch) {
        neu = neuerName(ordner, ziel.filename().string());
        fd = ::open(lokal(neu).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && (errno != EEXIST || versuch == 20))
            return writeErrorText(errno, ordner);
    }
    const QByteArray neuLokal = lokal(neu);
    const auto aufgeben = [&](int fehler) {
        if (fd >= 0)
            ::close(fd);
        ::unlink(neuLokal.constData());
        return writeErrorText(fehler, ordner);
    };
    if (ersetzt && ::fchmod(fd, alt.st_mode & 07777) != 0)
        return aufgeben(errno);
    // On disk before it takes the name: the data of a file written just before a power
    // cut may otherwise be lost while its name is already there.
    if (!allesGeschrieben(fd, bytes) || ::fsync(fd) != 0)
        return aufgeben(errno);
    const int geschlossen = ::close(fd);
    fd = -1;
    if (geschlossen != 0)
        return aufgeben(errno);
    if (::rename(neuLokal.constData(), zielLokal.constData()) != 0)
        return aufgeben(errno);

    const int verzeichnis = ::open(lokal(ordner).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (verzeichnis >= 0) {
        ::fsync(verzeichnis);
        ::close(verzeichnis);
    }
    return std::nullopt;
}
