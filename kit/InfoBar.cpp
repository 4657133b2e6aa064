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
    m_shown = QApplication::widgetAt(QCursor::pos());
}

const QObject* InfoBar::describedAt(QPoint globalPosition) const
{
    for (QWidget* at = QApplication::widgetAt(globalPosition); at; at = at->parentWidget())
        if (m_texts.contains(at))
            return at;
    return nullptr;
}

bool InfoBar::eventFilter(QObject* watched, QEvent* event)
{
    bool speaks = event->type() == QEvent::Enter;
    // A movement that a control ignores goes on to the pieces under it; only the innermost
    // described one speaks for it.
    if (event->type() == QEvent::MouseMove)
        speaks =
            describedAt(static_cast<QMouseEvent*>(event)->globalPosition().toPoint()) == watched;
    const auto text = m_texts.constFind(watched);
    if (speaks && text != m_texts.cend() && watched != m_shown) {
        m_bar.setText(*text);
        m_shown = static_cast<QWidget*>(watched);
    }
    return QObject::eventFilter(watched, event);
}
