/*
 * Replaces open, open64, pwrite, fsync and flock for the test executable with C-linkage versions;
 * each one calls the next definition found with dlsym(RTLD_NEXT). Each replacement reads a shared
 * Faults record under its mutex. Depending on that record it fails with a chosen errno, trims a
 * write, records a sync, or first calls a watcher with the path. Tests fill the record through the
 * SystemCallFaults functions. A path is recovered from its descriptor through /proc/self/fd, so
 * prefixes are matched against the resolved path. A thread-local flag keeps the watcher's own
 * opens and writes from calling it again.
 */
#include "SystemCallFaults.h"

#include <QByteArray>
#include <QFile>
#include <QMutex>

#include <cerrno>
#include <cstdarg>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Every setting is read and written under mutex. An error of 0 turns that kind of fault off, and
// clear() resets only the errors, look and synced, leaving the prefixes and maxSize in place.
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
    QString watchPrefix;
    std::function<void(const QString&)> look;
};

// Per thread, true while look is running on that thread.
thread_local bool looking = false;

// A function-local static, built on first use by whichever replaced call or setter comes first.
Faults& faults()
{
    static Faults instance;
    return instance;
}

// readlink does not add a terminating NUL, so the name is built from the returned length. The
// result is empty when readlink fails.
QString pathOf(int descriptor)
{
    char target[4096];
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(descriptor);
    const ssize_t length = ::readlink(link.constData(), target, sizeof target);
    return length > 0 ? QFile::decodeName(QByteArray(target, length)) : QString();
}

// Finds the next definition of the symbol after this one in lookup order, which is the one the
// replacement passes through to.
template <typename Function> Function* real(const char* name)
{
    return reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
}

// Copies look while holding the mutex and calls it after releasing it. This lets look open and
// write files through these same replacements, which take the same non-recursive mutex.
void lookAt(const QString& path)
{
    std::function<void(const QString&)> look;
    {
        const QMutexLocker lock(&faults().mutex);
        if (!faults().look || !path.startsWith(faults().watchPrefix))
            return;
        look = faults().look;
    }
    // Opens and writes made by look itself arrive here while looking is set, and are passed
    // through unwatched.
    if (looking)
        return;
    looking = true;
    look(path);
    looking = false;
}

bool watching()
{
    const QMutexLocker lock(&faults().mutex);
    return bool(faults().look);
}

int openFile(const char* function, const char* path, int flags, va_list arguments)
{
    // The mode is there only when the file may be created.
    const mode_t mode =
        (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(arguments, mode_t) : 0;
    if (watching())
        lookAt(QFile::decodeName(path));
    // The mode is always passed on, as 0 when the caller gave none.
    return real<int(const char*, int, ...)>(function)(path, flags, mode);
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

void watch(const QString& pathPrefix, std::function<void(const QString& path)> look)
{
    const QMutexLocker lock(&faults().mutex);
    faults().watchPrefix = pathPrefix;
    faults().look = std::move(look);
}

// The errors are what switch the faults on, so zeroing them is enough even though the prefixes and
// maxSize stay.
void clear()
{
    const QMutexLocker lock(&faults().mutex);
    faults().look = nullptr;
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

int open(const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const int descriptor = openFile("open", path, flags, arguments);
    va_end(arguments);
    return descriptor;
}

int open64(const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const int descriptor = openFile("open64", path, flags, arguments);
    va_end(arguments);
    return descriptor;
}

ssize_t pwrite(int descriptor, const void* data, size_t size, off_t offset)
{
    // The real pwrite is resolved once, on the first call.
    static const auto system = real<ssize_t(int, const void*, size_t, off_t)>("pwrite");
    if (watching())
        lookAt(pathOf(descriptor));
    Faults& state = faults();
    QMutexLocker lock(&state.mutex);
    // The write is cut at maxSize. For example, with maxSize 100, a write of 50 bytes at offset 80
    // becomes 20 bytes, and a write at offset 100 or later fails with the error.
    if (state.writeError != 0 && pathOf(descriptor).startsWith(state.writePrefix)) {
        if (offset >= state.maxSize) {
            errno = state.writeError;
            return -1;
        }
        size = size_t(qMin<qint64>(qint64(size), state.maxSize - offset));
    }
    // The mutex is released before the real call, so a slow write does not block other threads'
    // checks.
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
    // Folder faults apply only to descriptors that fstat reports as directories, so files under
    // the same prefix still sync.
    if (state.folderSyncError != 0 && path.startsWith(state.folderSyncPrefix) &&
        ::fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode)) {
        errno = state.folderSyncError;
        return -1;
    }
    // Only syncs that were not failed here are recorded, in call order, before the real fsync
    // runs.
    state.synced.append(path);
    lock.unlock();
    return system(descriptor);
}

int flock(int descriptor, int operation) noexcept
{
    static const auto system = real<int(int, int)>("flock");
    {
        const QMutexLocker lock(&faults().mutex);
        // While lockError is set, every flock fails, whatever its descriptor and operation,
        // LOCK_UN included.
        if (faults().lockError != 0) {
            errno = faults().lockError;
            return -1;
        }
    }
    return system(descriptor, operation);
}

} // extern "C"
