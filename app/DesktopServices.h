#pragma once

#include "kit/Screen.h"
#include "kit/ShellOpen.h"

// The shell-open operation and the screen size of the running desktop.
class DesktopShellOpen : public ShellOpen
{
public:
    void open(const QString& command) override;
};

class DesktopScreen : public Screen
{
public:
    QSize size() const override;
};
