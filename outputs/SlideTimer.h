#pragma once

#include <chrono>
#include <functional>

// The slideshow's clock: calls back at every interval until stopped. Injected into the
// window so that tests can make the ticks fall due by hand.
class SlideTimer
{
public:
    virtual ~SlideTimer() = default;

    virtual void onTimeout(std::function<void()> callback) = 0;
    virtual void start(std::chrono::milliseconds interval) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
};
