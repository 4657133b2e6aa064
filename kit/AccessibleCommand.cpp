/*
 * Makes a widget that is not a button appear to screen readers as one whose press action calls a
 * stored function. Each command is a direct child of its control. The factory and the interface
 * both find it there through of(), so this factory gives no interface to a widget that has no
 * command.
 */
#include "kit/AccessibleCommand.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace {

class CommandInterface : public QAccessibleWidget
{
public:
    CommandInterface(QWidget* control, QAccessible::Role role) : QAccessibleWidget(control, role) {}

    QStringList actionNames() const override
    {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        const AccessibleCommand* command = AccessibleCommand::of(object());
        // Without a command, or for any other action, the widget's standard handling applies.
        if (action == pressAction() && command)
            command->press();
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* commandInterface(const QString&, QObject* object)
{
    const AccessibleCommand* command = AccessibleCommand::of(object);
    return command ? new CommandInterface(static_cast<QWidget*>(object), command->role()) : nullptr;
}

} // namespace

AccessibleCommand::AccessibleCommand(QWidget& control, QAccessible::Role role,
                                     std::function<void()> press)
    : QObject(&control), m_role(role), m_press(std::move(press))
{
    // The factory is registered once per process, by the first command made, through the one-time
    // initialisation of a local static.
    static const bool installed = [] {
        QAccessible::installFactory(&commandInterface);
        return true;
    }();
    Q_UNUSED(installed);
    // An interface made before the control became a command (giving it a name makes one)
    // would otherwise stay the one that screen readers get.
    QAccessibleInterface* known = QAccessible::queryAccessibleInterface(&control);
    if (known && !dynamic_cast<CommandInterface*>(known))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
}

const AccessibleCommand* AccessibleCommand::of(const QObject* control)
{
    if (!control || !control->isWidgetType())
        return nullptr;
    return control->findChild<AccessibleCommand*>(QString(), Qt::FindDirectChildrenOnly);
}
