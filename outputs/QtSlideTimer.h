#pragma once

#include "outputs/SlideTimer.h"

#include <QTimer>

// The slideshow's clock on the event loop's timer.
class QtSlideTimer : public SlideTimer
{
public:
    void onTimeout(std::function<void()> callback) override;
    void start(std::chrono::milliseconds interval) override;
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
};
