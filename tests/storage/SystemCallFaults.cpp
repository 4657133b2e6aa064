#include "SystemCallFaults.h"

#include <QByteArray>
#include <QFile>
#include <QMutex>

#include <cerrno>
#include <dlfcn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Faults
{
    QMutex mutex;
    QString writePrefix;
    int writeError = 0;
    qint64 maxSize = 0;
    QString syncPrefix;
    int syncError = 0;
    QString folderSyncPrefix;
    int folderSyncError = 0;
    int lockError = 0;
    QStringList synced;
};

Faults& faults()
{
    static Faults instance;
    return instance;
}

QString pathOf(int descriptor)
{
    char target[4096];
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(descriptor);
    const ssize_t length = ::readlink(link.constData(), target, sizeof target);
    return length > 0 ? QFile::decodeName(QByteArray(target, length)) : QString();
}

template <typename Function> Function* real(const char* name)
{
    return reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
}

} // namespace

namespace SystemCallFaults {

void failWrites(const QString& pathPrefix, int error, qint64 maxSize)
{
    const QMutexLocker lock(&faults().mutex);
    faults().writePrefix = pathPrefix;
    faults().writeError = error;
    faults().maxSize = maxSize;
}

void failSyncs(const QString& pathPrefix, int error)
{
    const QMutexLocker lock(&faults().mutex);
    faults().syncPrefix = pathPrefix;
    faults().syncError = error;
}

void failFolderSyncs(const QString& pathPrefix, int error)
{
    const QMutexLocker lock(&faults().mutex);
    faults().folderSyncPrefix = pathPrefix;
    faults().folderSyncError = error;
}

void failLocks(int error)
{
    const QMutexLocker lock(&faults().mutex);
    faults().lockError = error;
}

void clear()
{
    const QMutexLocker lock(&faults().mutex);
    faults().writeError = 0;
    faults().syncError = 0;
    faults().folderSyncError = 0;
    faults().lockError = 0;
    faults().synced.clear();
}

QStringList synced()
{
    const QMutexLocker lock(&faults().mutex);
    return faults().synced;
}

} // namespace SystemCallFaults

extern "C" {

ssize_t pwrite(int descriptor, const void* data, size_t size, off_t offset)
{
    static const auto system = real<ssize_t(int, const void*, size_t, off_t)>("pwrite");
    Faults& state = faults();
    QMutexLocker lock(&state.mutex);
    if (state.writeError != 0 && pathOf(descriptor).startsWith(state.writePrefix)) {
        if (offset >= state.maxSize) {
            errno = state.writeError;
            return -1;
        }
        size = size_t(qMin<qint64>(qint64(size), state.maxSize - offset));
    }
    lock.unlock();
    return system(descriptor, data, size, offset);
}

int fsync(int descriptor)
{
    static const auto system = real<int(int)>("fsync");
    Faults& state = faults();
    QMutexLocker lock(&state.mutex);
    const QString path = pathOf(descriptor);
    if (state.syncError != 0 && path.startsWith(state.syncPrefix)) {
        errno = state.syncError;
        return -1;
    }
    struct stat status;
    if (state.folderSyncError != 0 && path.startsWith(state.folderSyncPrefix) &&
        ::fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode)) {
        errno = state.folderSyncError;
        return -1;
    }
    state.synced.append(path);
    lock.unlock();
    return system(descriptor);
}

int flock(int descriptor, int operation) noexcept
{
    static const auto system = real<int(int, int)>("flock");
    {
        const QMutexLocker lock(&faults().mutex);
        if (faults().lockError != 0) {
            errno = faults().lockError;
            return -1;
        }
    }
    return system(descriptor, operation);
}

} // extern "C"
