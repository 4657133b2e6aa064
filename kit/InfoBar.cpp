#include "kit/InfoBar.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

InfoBar::InfoBar(QLabel& bar) : QObject(&bar), m_bar(bar) {}

void InfoBar::describe(QWidget& control, const QString& text)
{
    m_texts.insert(&control, text);
    control.installEventFilter(this);
    // A background piece gets no Enter when the pointer comes back to it from a control
    // lying on it, so it reacts to every movement over it.
    if (text.isEmpty())
        control.setMouseTracking(true);
}

void InfoBar::announce(const QString& text)
{
    m_bar.setText(text);
    m_shown = describedAt(QApplication::widgetAt(QCursor::pos()));
}

QWidget* InfoBar::describedAt(QWidget* widget) const
{
    for (; widget; widget = widget->parentWidget())
        if (m_texts.contains(widget))
            return widget;
    return nullptr;
}

bool InfoBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Enter && event->type() != QEvent::MouseMove)
        return QObject::eventFilter(watched, event);
    // Entering a control enters every piece under it too, and a movement that a control
    // ignores goes on to them: only the innermost described one speaks.
    auto* control = static_cast<QWidget*>(watched);
    const QPoint at = static_cast<QSinglePointEvent*>(event)->position().toPoint();
    QWidget* inner = control->childAt(at);
    const auto text = m_texts.constFind(watched);
    if (text != m_texts.cend() && control != m_shown && (!inner || describedAt(inner) == control)) {
        m_bar.setText(*text);
        m_shown = control;
    }
    return QObject::eventFilter(watched, event);
}
