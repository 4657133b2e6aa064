#pragma once

#include <QByteArray>
#include <QtGlobal>

// How much a reliability test does: the figure it is built for, or a larger one from the
// environment for a longer run (see docs/reliability.md).
inline int runSize(const char* variable, int usual)
{
    bool ok = false;
    const int asked = qEnvironmentVariableIntValue(variable, &ok);
    return ok && asked > 0 ? asked : usual;
}
