/*
 * An invisible button covering its parent widget. It draws nothing, takes no focus, and follows
 * the parent's size through a filter installed on the parent.
 */
#include "kit/HotSpot.h"

#include <QEvent>

HotSpot::HotSpot(QWidget& over) : QAbstractButton(&over)
{
    setGeometry(over.rect());
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    over.installEventFilter(this);
}

void HotSpot::paintEvent(QPaintEvent*) {}

bool HotSpot::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QAbstractButton::eventFilter(watched, event);
}
