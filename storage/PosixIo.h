#pragma once

#include <QByteArrayView>
#include <QString>

// The few system calls the storage layer makes itself, retried when a signal interrupts them
// and checked in full. Each returns 0 or the errno value of the failure.
namespace PosixIo {

// Writes every byte at the offset; a short write is retried until it fails.
int writeAll(int descriptor, QByteArrayView bytes, qint64 offset);
// Reads size bytes at the offset; ENODATA when the file ends before.
int readAll(int descriptor, char* data, qint64 size, qint64 offset);
// The file's data and size on disk.
int sync(int descriptor);
// The folder holding path on disk, so that a file created or renamed there stays after a
// power cut. A file system that cannot sync folders counts as done.
int syncFolderOf(const QString& path);

} // namespace PosixIo
