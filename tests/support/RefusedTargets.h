#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The paths no output may be written to, made in a test's folder, and what the folder holds,
// to show that a refused output changed nothing.
namespace RefusedTargets {

struct Target
{
    QString kind;
    QString name;   // the file name the target takes in the folder
    QString reason; // the words of the refusal
};

// Every kind: a device node, a FIFO, a folder, a read-only file, a symbolic link to a file,
// a dangling one, an album and one whose suffix is in capitals.
QList<Target> all();

// Makes the target in the folder; false when it cannot be made here (a device node needs
// root's rights). An album is written only when it is not there yet.
bool make(const Target& target, const QString& folder);

// One line per entry of the folder, links not followed: name, type, permissions, device
// number, link target and content of a regular file.
QStringList snapshot(const QString& folder);

} // namespace RefusedTargets
