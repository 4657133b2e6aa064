#include "kit/InfoBar.h"

#include <QEvent>
#include <QLabel>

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

bool InfoBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
        const auto text = m_texts.constFind(watched);
        if (text != m_texts.cend())
            m_bar.setText(*text);
    }
    return QObject::eventFilter(watched, event);
}
