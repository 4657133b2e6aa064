#pragma once

#include "kit/ShellOpen.h"

// The shell-open operation of the running desktop.
class DesktopShellOpen : public ShellOpen
{
public:
    void open(const QString& command) override;
};
