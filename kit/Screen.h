#pragma once

#include <QSize>

// The size of the screen the windows are laid out for.
class Screen
{
public:
    virtual ~Screen() = default;
    virtual QSize size() const = 0;
};
