/*
 * Adapts SlideTimer to a QTimer and keeps just one timeout callback connected at a time.
 */
#include "outputs/QtSlideTimer.h"

void QtSlideTimer::onTimeout(std::function<void()> callback)
{
    QObject::disconnect(&m_timer, &QTimer::timeout, nullptr, nullptr);
    QObject::connect(&m_timer, &QTimer::timeout, std::move(callback));
}

void QtSlideTimer::start(std::chrono::milliseconds interval)
{
    m_timer.start(interval);
}
