#pragma once

#include <QString>
#include <QStringList>

// Faults put into the system calls the storage layer makes, and a record of its syncs. The
// test executable that links SystemCallFaults.cpp replaces fsync, flock and pwrite with
// versions that pass through to the system until told otherwise.
namespace SystemCallFaults {

// A file whose path begins with the prefix cannot grow past maxSize bytes: pwrite stops
// there, and fails with the error when nothing can be written (ENOSPC: the disk is full).
// Bytes inside that size are overwritten as usual.
void failWrites(const QString& pathPrefix, int error, qint64 maxSize);
// fsync of a file whose path begins with the prefix fails with the error.
void failSyncs(const QString& pathPrefix, int error);
// fsync of a folder whose path begins with the prefix fails with the error; files sync.
void failFolderSyncs(const QString& pathPrefix, int error);
// Every flock fails with the error (ENOLCK: a file system without locks).
void failLocks(int error);
// Back to the system's own behaviour, with an empty record of syncs.
void clear();

// The paths of the files and folders synced since the last clear(), in order.
QStringList synced();

} // namespace SystemCallFaults
