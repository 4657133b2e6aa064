/*
 * Decides whether a command may write into an album. The path must exist as a regular file, must
 * not be a symbolic link, and must end with .alb in any case; otherwise an Italian message says
 * why.
 */
#include "tools/AlbumTarget.h"

#include "storage/SystemError.h"

#include <QFile>

#include <cerrno>
#include <sys/stat.h>

namespace AlbumTarget {

QString howAlbumsAreMade()
{
    return QStringLiteral(
        "un album si crea nel programma con il pulsante Crea nuovo album fotografico");
}

std::optional<QString> writeRefusal(const QString& path, QLatin1StringView command)
{
    struct stat status;
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0) {
        if (errno == ENOENT)
            return QStringLiteral("l'album %1 non esiste; %2 non crea album: %3")
                .arg(path, command, howAlbumsAreMade());
        return QStringLiteral("impossibile aprire l'archivio %1: %2")
            .arg(path, SystemError::text(errno));
    }
    if (S_ISLNK(status.st_mode))
        return QStringLiteral("%1 è un collegamento simbolico; %2 scrive solo in un album")
            .arg(path, command);
    if (!S_ISREG(status.st_mode))
        return QStringLiteral("%1 non è un file regolare; %2 scrive solo in un album")
            .arg(path, command);
    // The name is checked after the status, so a missing path is reported as missing even when its
    // name does not end with .alb.
    if (!path.endsWith(QLatin1String(".alb"), Qt::CaseInsensitive))
        return QStringLiteral("%1 non è un album: il nome deve finire con .alb").arg(path);
    return std::nullopt;
}

} // namespace AlbumTarget
