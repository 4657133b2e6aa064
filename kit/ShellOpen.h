#pragma once

#include <QString>

// Stands between the windows and TMisc::Open, so tests can record what would be opened.
class ShellOpen
{
public:
    virtual ~ShellOpen() = default;
    virtual void open(const QString& command) = 0;
};
