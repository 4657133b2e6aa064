#include "storage/OutputTarget.h"

#include "storage/IoError.h"
#include "storage/SystemError.h"

#include <QFile>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Why the file at the path cannot take an output; empty when it can.
QString reason(const QString& path)
{
    if (path.endsWith(QLatin1String(".alb"), Qt::CaseInsensitive))
        return QStringLiteral("è un album, e l'uscita ne cancellerebbe le schede");
    const QByteArray name = QFile::encodeName(path);
    struct stat status;
    if (::lstat(name.constData(), &status) != 0)
        return errno == ENOENT ? QString() : SystemError::text(errno);
    if (S_ISLNK(status.st_mode))
        return QStringLiteral("è un collegamento simbolico");
    if (S_ISDIR(status.st_mode))
        return SystemError::text(EISDIR);
    if (!S_ISREG(status.st_mode))
        return QStringLiteral("non è un file regolare");
    // access() alone says yes to root for a file nobody may write.
    if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
        ::access(name.constData(), W_OK) != 0)
        return QStringLiteral("è in sola lettura");
    return {};
}

} // namespace

namespace OutputTarget {

std::optional<QString> refusal(const QString& path)
{
    const QString why = reason(path);
    if (why.isEmpty())
        return std::nullopt;
    return QStringLiteral("impossibile scrivere il file %1: %2").arg(path, why);
}

void check(const QString& path)
{
    if (const auto refused = refusal(path))
        throw IoError(*refused);
}

} // namespace OutputTarget
