/*
 * Wraps a raw file descriptor as a sequential QIODevice whose reads and writes go straight to the
 * system calls. A call interrupted by a signal is retried. On any other failure, the system's text
 * for the error number becomes errorString and -1 is returned.
 */
#include "tools/DescriptorDevice.h"

#include "storage/SystemError.h"

#include <cerrno>
#include <unistd.h>

DescriptorDevice::DescriptorDevice(int descriptor, QObject* parent)
    : QIODevice(parent), m_descriptor(descriptor)
{
}

qint64 DescriptorDevice::failed(int error)
{
    setErrorString(SystemError::text(error));
    return -1;
}

qint64 DescriptorDevice::readData(char* data, qint64 maxSize)
{
    if (m_descriptor < 0)
        return failed(EBADF);
    for (;;) {
        const ssize_t read = ::read(m_descriptor, data, size_t(maxSize));
        if (read >= 0)
            return read;
        if (errno != EINTR)
            return failed(errno);
    }
}

qint64 DescriptorDevice::writeData(const char* data, qint64 maxSize)
{
    if (m_descriptor < 0)
        return failed(EBADF);
    for (;;) {
        const ssize_t written = ::write(m_descriptor, data, size_t(maxSize));
        if (written >= 0)
            return written;
        if (errno != EINTR)
            return failed(errno);
    }
}
