#pragma once

#include <QByteArray>
#include <QString>

// Whole-file access for fixtures: a file made from bytes, and the bytes a file holds.
namespace FileBytes {

// Creates or replaces the file; false when it cannot be written.
bool write(const QString& path, const QByteArray& bytes);
// Empty when the file is missing or unreadable.
QByteArray read(const QString& path);

} // namespace FileBytes
