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

QByteArray local(const std::string &utf8)
{
    return QFile::encodeName(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

// The new file's name: hidden, after the file it becomes, short enough for any file system.
std::string newName(const std::string &folder, const std::string &name)
{
    const std::string brief = name.substr(0, 100);
    const QByteArray random = QByteArray::number(QRandomGenerator::global()->generate(), 36);
    return folder + "/." + brief + "-" + random.toStdString() + ".tmp";
}

bool writeAll(int fd, const QByteArray &bytes)
{
    const char *rest = bytes.constData();
    qsizetype remaining = bytes.size();
    while (remaining > 0) {
        const ssize_t n = ::write(fd, rest, static_cast<std::size_t>(remaining));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        rest += n;
        remaining -= n;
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
        if (::stat(local(folder).constData(), &st) == 0 && st.st_uid == ::geteuid()
            && !(st.st_mode & S_IWUSR))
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
    const std::filesystem::path target(path);
    if (target.filename().empty())
        return "Der Dateiname fehlt.";
    const std::string folder = target.has_parent_path() ? target.parent_path().string() : ".";
    const QByteArray targetLocal = local(path);

    // A file that is replaced keeps who may read it.
    struct stat old {};
    const bool replaced = ::stat(targetLocal.constData(), &old) == 0 && S_ISREG(old.st_mode);

    std::string fresh;
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        fresh = newName(folder, target.filename().string());
        fd = ::open(local(fresh).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && (errno != EEXIST || attempt == 20))
            return writeErrorText(errno, folder);
    }
    const QByteArray freshLocal = local(fresh);
    const auto giveUp = [&](int error) {
        if (fd >= 0)
            ::close(fd);
        ::unlink(freshLocal.constData());
        return writeErrorText(error, folder);
    };
    if (replaced && ::fchmod(fd, old.st_mode & 07777) != 0)
        return giveUp(errno);
    // On disk before it takes the name: the data of a file written just before a power
    // cut may otherwise be lost while its name is already there.
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0)
        return giveUp(errno);
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0)
        return giveUp(errno);
    if (::rename(freshLocal.constData(), targetLocal.constData()) != 0)
        return giveUp(errno);

    const int directory = ::open(local(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory >= 0) {
        ::fsync(directory);
        ::close(directory);
    }
    return std::nullopt;
}
