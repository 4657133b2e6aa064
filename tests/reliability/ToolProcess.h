#pragma once

#include <QByteArray>
#include <QStringList>

// pellicora-tool run as a process of its own, as a user or a script runs it. Usable from any
// thread: each call makes and waits for its own process.
namespace ToolProcess {

struct Finished
{
    bool ended = false; // false when it did not start or had to be killed
    int code = -1;
    QByteArray output;
    QByteArray errors;
};

Finished run(const QStringList& arguments, const QByteArray& input = {});

} // namespace ToolProcess
