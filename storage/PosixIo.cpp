/*
 * Thin loops over pread, pwrite and fsync that keep going until the whole range is done or a real
 * error comes, plus a folder sync that opens the parent directory and syncs that descriptor. Each
 * transfer names its own position, so none of them moves the descriptor's file offset.
 */
#include "storage/PosixIo.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace PosixIo {

int writeAll(int descriptor, QByteArrayView bytes, qint64 offset)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written =
            ::pwrite(descriptor, bytes.data() + done, size_t(bytes.size() - done), offset + done);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        done += written;
    }
    return 0;
}

int readAll(int descriptor, char* data, qint64 size, qint64 offset)
{
    qint64 done = 0;
    while (done < size) {
        const ssize_t read = ::pread(descriptor, data + done, size_t(size - done), offset + done);
        if (read < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        // A zero-byte read is end of file; without this check the loop would call pread forever.
        if (read == 0)
            return ENODATA;
        done += read;
    }
    return 0;
}

int sync(int descriptor)
{
    while (::fsync(descriptor) != 0) {
        if (errno != EINTR)
            return errno;
    }
    return 0;
}

int syncFolderOf(const QString& path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    // O_DIRECTORY makes the open fail with ENOTDIR when the parent is not a folder.
    const int descriptor = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return errno;
    int result = sync(descriptor);
    // fsync gives EINVAL on a descriptor that does not support syncing; that counts as done.
    if (result == EINVAL)
        result = 0;
    ::close(descriptor);
    return result;
}

} // namespace PosixIo
