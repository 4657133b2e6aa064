#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Faults put into the system calls the storage layer makes, a record of its syncs and a
// look at the disk before its opens and writes. The test executable that links
// SystemCallFaults.cpp replaces open, fsync, flock and pwrite with versions that pass through
// to the system until told otherwise.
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
// Calls look with the path before each open and each pwrite of a file whose path begins
// with the prefix, so that a test sees the files as a kill at that moment would leave them.
// The calls look itself makes are not looked at.
void watch(const QString& pathPrefix, std::function<void(const QString& path)> look);
// Back to the system's own behaviour, with an empty record of syncs and nothing watched.
void clear();

// The paths of the files and folders synced since the last clear(), in order.
QStringList synced();

} // namespace SystemCallFaults
