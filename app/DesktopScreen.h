#pragma once

#include "kit/Screen.h"

// The size of the running desktop's primary screen.
class DesktopScreen : public Screen
{
public:
    QSize size() const override;
};
