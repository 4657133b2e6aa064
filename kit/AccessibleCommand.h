#pragma once

#include <QAccessible>
#include <QObject>
#include <functional>

class QWidget;

// A control that acts as a command without being a button (a link, the picture beside it, a
// photo that closes its window) as screen readers see it: a button or link, named by the
// control's accessibleName, that their press action works as a click does. Lives as long as
// the control; made before the control is first shown.
class AccessibleCommand : public QObject
{
    Q_OBJECT

public:
    AccessibleCommand(QWidget& control, QAccessible::Role role, std::function<void()> press);

    QAccessible::Role role() const { return m_role; }
    void press() const { m_press(); }

    // The command of the control, if it is one.
    static const AccessibleCommand* of(const QObject* control);

private:
    QAccessible::Role m_role;
    std::function<void()> m_press;
};
