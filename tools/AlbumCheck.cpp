/*
 * Decides whether a command may read an album, write into one, or write its photos, and returns
 * the reason for a refusal as an Italian message, or nothing. Reading and writing both check the
 * .alb name first, without touching the disk, and then the path's status. Reading follows symbolic
 * links; writing does not, and refuses them. The photo check asks the catalogue for other albums
 * in the same folder whose photos would get the same file names.
 */
#include "tools/AlbumCheck.h"

#include "catalogue/AlbumCatalogue.h"
#include "catalogue/AlbumNaming.h"
#include "common/TextRules.h"
#include "storage/SystemError.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>

namespace AlbumCheck {

namespace {

std::optional<QString> nameRefusal(const QString& path)
{
    // The check ignores case: Vacanze.ALB passes, Vacanze.alb.txt does not.
    if (!path.endsWith(QLatin1String(".alb"), Qt::CaseInsensitive))
        return QStringLiteral("%1 non è un album: il nome deve finire con .alb").arg(path);
    return std::nullopt;
}

enum class Links
{
    Follow,
    Keep
};

// The path's status, or the system's error code.
int statusOf(const QString& path, Links links, struct stat& status)
{
    const QByteArray name = QFile::encodeName(path);
    // lstat reports a symbolic link itself rather than its target, which writeRefusal needs in
    // order to spot links; errno is read straight after the call, before anything else can change
    // it.
    const int result = links == Links::Follow ? ::stat(name.constData(), &status)
                                              : ::lstat(name.constData(), &status);
    return result == 0 ? 0 : errno;
}

// The file may well be there under a name that is not UTF-8.
bool invalidName(const QString& path, int error)
{
    return error == ENOENT && SystemError::isUndecodableName(path);
}

QString unreachable(const QString& path, int error)
{
    // This is checked before ENOENT so that an undecodable name is not reported as an album that
    // does not exist.
    if (invalidName(path, error))
        return QStringLiteral("impossibile aprire l'archivio %1: %2")
            .arg(path, SystemError::invalidName());
    if (error == ENOENT)
        return QStringLiteral("l'album %1 non esiste").arg(path);
    return QStringLiteral("impossibile aprire l'archivio %1: %2")
        .arg(path, SystemError::text(error));
}

QString notRegular(const QString& path)
{
    return QStringLiteral("%1 non è un file regolare, quindi non è un album").arg(path);
}

} // namespace

QString howAlbumsAreMade()
{
    return QStringLiteral(
        "un album si crea nel programma con il pulsante Crea nuovo album fotografico");
}

std::optional<QString> readRefusal(const QString& path)
{
    if (const auto refusal = nameRefusal(path))
        return refusal;
    struct stat status;
    // This follows links, so a link to a regular .alb file is accepted for reading.
    if (const int error = statusOf(path, Links::Follow, status))
        return unreachable(path, error);
    if (!S_ISREG(status.st_mode))
        return notRegular(path);
    return std::nullopt;
}

std::optional<QString> writeRefusal(const QString& path, QLatin1StringView command)
{
    if (const auto refusal = nameRefusal(path))
        return refusal;
    struct stat status;
    if (const int error = statusOf(path, Links::Keep, status)) {
        // A plain missing album also gets the advice on how albums are made; an undecodable name
        // gets only the invalid-name message.
        if (error == ENOENT && !invalidName(path, error))
            return QStringLiteral("%1; %2 non crea album: %3")
                .arg(unreachable(path, error), command, howAlbumsAreMade());
        return unreachable(path, error);
    }
    if (S_ISLNK(status.st_mode))
        return QStringLiteral("%1 è un collegamento simbolico; %2 scrive solo in un album")
            .arg(path, command);
    if (!S_ISREG(status.st_mode))
        return notRegular(path);
    return std::nullopt;
}

std::optional<QString> photoRefusal(const QString& path)
{
    const QFileInfo album(path);
    const QStringList sharers =
        AlbumCatalogue::photoSharers(album.absolutePath() + u'/', album.fileName());
    // The message names only the first sharer, and uses the trimmed album name as the photo
    // prefix.
    if (sharers.isEmpty())
        return std::nullopt;
    return QStringLiteral("l'album %1 ha lo stesso nome dell'album %2, a parte gli spazi "
                          "all'inizio o alla fine o le maiuscole dell'estensione: le foto delle "
                          "loro schede avrebbero gli stessi nomi (%3_Foto_N.jpg) e si "
                          "sovrascriverebbero; rinominare uno dei due album")
        .arg(path, sharers.first(), TextRules::trimmed(AlbumNaming::albumNameOf(album.fileName())));
}

} // namespace AlbumCheck
