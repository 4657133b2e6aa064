#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

// The files a fuzz target reads its input from: in a folder of its own, in memory where the
// system offers it, so that syncing a rewritten file costs nothing.
namespace FuzzFiles {

inline QString path(const char* name)
{
    // Removed with its files when the fuzzer exits.
    static const QTemporaryDir folder((QDir(QStringLiteral("/dev/shm")).exists()
                                           ? QStringLiteral("/dev/shm")
                                           : QDir::tempPath()) +
                                      QStringLiteral("/pellicora-fuzz-XXXXXX"));
    if (!folder.isValid())
        std::abort();
    return folder.filePath(QLatin1String(name));
}

// Makes the file hold exactly the bytes; aborts when it cannot, which no input may cause.
inline void put(const QString& file, const std::uint8_t* data, std::size_t size)
{
    const QByteArray name = QFile::encodeName(file);
    const int descriptor = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0 || ::write(descriptor, data, size) != ssize_t(size))
        std::abort();
    ::close(descriptor);
}

} // namespace FuzzFiles
