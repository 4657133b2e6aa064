/*
 * Shows its text as an underlined Tahoma link and emits clicked on a left-button release. Presses
 * on the label arrive through the mouse overrides, and presses on attached icons arrive through
 * the event filter; both go to handleMouse. A press turns the label orange and a release turns it
 * dark blue again, even when the icon was the widget pressed.
 */
#include "shell/LinkLabel.h"

#include <QMouseEvent>

namespace {
const QColor restingColour(0x00, 0x00, 0x8B); // dark blue
const QColor pressedColour(0xFF, 0xA5, 0x00); // orange
} // namespace

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    QFont linkFont(QStringLiteral("Tahoma"), 14);
    linkFont.setUnderline(true);
    setFont(linkFont);
    setCursor(Qt::PointingHandCursor);
    setColour(restingColour);
    adjustSize();
}

void LinkLabel::attachIcon(QWidget& icon)
{
    icon.setCursor(Qt::PointingHandCursor);
    // The label filters the icon's events, so the icon needs no click handling of its own.
    icon.installEventFilter(this);
}

void LinkLabel::mousePressEvent(QMouseEvent* event)
{
    if (!handleMouse(*this, event))
        QLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (!handleMouse(*this, event))
        QLabel::mouseReleaseEvent(event);
}

bool LinkLabel::eventFilter(QObject* watched, QEvent* event)
{
    auto* icon = qobject_cast<QWidget*>(watched);
    return icon && handleMouse(*icon, event);
}

// Returns true when the left-button event is used. The filter then keeps the event from the icon,
// and the overrides skip QLabel's own handlers. Other buttons and event types return false and
// pass through. position() is local to the widget that received the event, which matches
// source.rect().
bool LinkLabel::handleMouse(const QWidget& source, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        setColour(pressedColour);
        return true;
    }
    setColour(restingColour);
    // A release away from where the button went down is no click.
    if (source.rect().contains(mouse->position().toPoint()))
        emit clicked();
    return true;
}

void LinkLabel::setColour(const QColor& colour)
{
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, colour);
    setPalette(colours);
}
