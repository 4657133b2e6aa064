#include "storage/AtomicFile.h"

#include "storage/IoError.h"
#include "storage/PosixIo.h"
#include "storage/SystemError.h"

#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

// The temporary file's path: the target's followed by the suffix, its name cut where needed
// (and not inside a UTF-8 sequence) so that a target whose name has the longest length a
// folder allows gets a temporary file too.
QByteArray temporaryPath(const QByteArray& target, const QByteArray& suffix)
{
    constexpr qsizetype LongestName = 255;
    const qsizetype nameStart = target.lastIndexOf('/') + 1;
    qsizetype kept = std::min(target.size(), nameStart + LongestName - suffix.size());
    while (kept > nameStart && kept < target.size() && (uchar(target[kept]) & 0xC0) == 0x80)
        --kept;
    return target.left(kept) + suffix;
}

// access() alone says yes to root for a read-only file, so the mode must allow writing too.
bool writableInPlace(const QByteArray& path, const struct stat& status)
{
    return ::access(path.constData(), W_OK) == 0 &&
           (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

} // namespace

AtomicFile::AtomicFile(const QString& path, Fallback fallback, NewFile newFile) : m_target(path)
{
    const QByteArray target = encoded(m_target);
    struct stat status;
    const bool exists = ::lstat(target.constData(), &status) == 0;
    if (!exists && errno != ENOENT)
        fail(QStringLiteral("raggiungere"), errno);
    // Whoever may write into the folder could point a link anywhere: the program must never
    // write through one.
    if (exists && S_ISLNK(status.st_mode))
        fail(QStringLiteral("sostituire"), QStringLiteral("è un collegamento simbolico"));
    if (exists && !S_ISREG(status.st_mode))
        fail(QStringLiteral("sostituire"), S_ISDIR(status.st_mode)
                                               ? SystemError::text(EISDIR)
                                               : QStringLiteral("non è un file regolare"));
    if (exists && !writableInPlace(target, status))
        fail(QStringLiteral("sostituire"), EACCES);

    // Made unreadable to others until it takes the target's permissions; a new file gets
    // the usual ones unless it is to be its owner's only.
    const mode_t mode = exists || newFile == NewFile::OwnerOnly ? S_IRUSR | S_IWUSR : 0666;
    int cause = 0;
    for (int attempt = 0; attempt < 100 && m_descriptor < 0; ++attempt) {
        m_temporary = temporaryPath(
            target, '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".tmp");
        m_descriptor =
            ::open(m_temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        cause = m_descriptor < 0 ? errno : 0;
        if (cause != EEXIST)
            break;
    }
    if (m_descriptor < 0) {
        m_temporary.clear();
        if (fallback == Fallback::WriteInPlace && exists && (cause == EACCES || cause == EPERM))
            openInPlace(cause);
        else
            fail(QStringLiteral("creare il file temporaneo per"), cause);
    } else if (exists && ::fchmod(m_descriptor, status.st_mode & 07777) != 0) {
        fail(QStringLiteral("dare i permessi a"), errno);
    }
}

void AtomicFile::openInPlace(int cause)
{
    m_descriptor = ::open(encoded(m_target).constData(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
    if (m_descriptor < 0)
        fail(QStringLiteral("creare il file temporaneo per"), cause);
    m_inPlace = true;
}

AtomicFile::~AtomicFile()
{
    discard();
}

void AtomicFile::discard()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    m_descriptor = -1;
    if (!m_temporary.isEmpty())
        ::unlink(m_temporary.constData());
    m_temporary.clear();
}

void AtomicFile::fail(const QString& doing, const QString& cause) const
{
    throw IoError(QStringLiteral("impossibile %1 il file %2: %3").arg(doing, m_target, cause));
}

void AtomicFile::fail(const QString& doing, int error) const
{
    fail(doing, SystemError::text(error));
}

void AtomicFile::write(QByteArrayView bytes)
{
    if (m_descriptor < 0)
        fail(QStringLiteral("scrivere"), EBADF);
    if (m_inPlace && !bytes.isEmpty()) {
        // Space taken before the first byte is overwritten: a full disk leaves it as it was.
        const int reserved = ::posix_fallocate(m_descriptor, m_written, bytes.size());
        if (reserved != 0 && reserved != EOPNOTSUPP && reserved != EINVAL) {
            discard();
            fail(QStringLiteral("scrivere"), reserved);
        }
    }
    // A content with a gap must never be committed.
    if (const int error = PosixIo::writeAll(m_descriptor, bytes, m_written)) {
        discard();
        fail(QStringLiteral("scrivere"), error);
    }
    m_written += bytes.size();
}

void AtomicFile::sync()
{
    if (m_descriptor < 0)
        fail(QStringLiteral("scrivere"), EBADF);
    if (m_inPlace && ::ftruncate(m_descriptor, m_written) != 0)
        fail(QStringLiteral("accorciare"), errno);
    if (m_synced == m_written)
        return;
    if (const int error = PosixIo::sync(m_descriptor))
        fail(QStringLiteral("salvare su disco"), error);
    m_synced = m_written;
}

void AtomicFile::commit()
{
    sync();
    const int closed = ::close(m_descriptor);
    m_descriptor = -1;
    if (closed != 0)
        fail(QStringLiteral("salvare su disco"), errno);
    if (m_inPlace)
        return;
    if (::rename(m_temporary.constData(), encoded(m_target).constData()) != 0)
        fail(QStringLiteral("sostituire"), errno);
    m_temporary.clear();
    // The whole new content has taken the target's place: a failure to sync the folder now
    // cannot bring the previous content back, and reporting one would say that it stands.
    PosixIo::syncFolderOf(m_target);
}

void AtomicFile::replace(const QString& path, QByteArrayView bytes, Fallback fallback,
                         NewFile newFile)
{
    AtomicFile file(path, fallback, newFile);
    file.write(bytes);
    file.commit();
}
