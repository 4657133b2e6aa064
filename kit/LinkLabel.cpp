/*
 * A label drawn and handled as a link. It turns orange while the left button is down and emits
 * clicked on a release inside the pressed widget. Attached icons share the same handling through
 * an event filter, and both the label and the icons get an accessible link command that emits
 * clicked.
 */
#include "kit/LinkLabel.h"

#include "kit/AccessibleCommand.h"

#include <QMouseEvent>
#include <utility>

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
    // Sizes the label to its text in the link font.
    adjustSize();
    setAccessibleName(text);
    new AccessibleCommand(*this, QAccessible::Link, [this] { emit clicked(); });
}

void LinkLabel::attachIcon(QWidget& icon)
{
    icon.setCursor(Qt::PointingHandCursor);
    icon.installEventFilter(this);
    // The label's accessible name is copied now, so a later change to it does not reach the icon.
    icon.setAccessibleName(accessibleName());
    new AccessibleCommand(icon, QAccessible::Link, [this] { emit clicked(); });
}

bool LinkLabel::event(QEvent* event)
{
    // Mouse buttons are handled here before QLabel sees them; all other events go on to it.
    return handleMouse(*this, event) || QLabel::event(event);
}

bool LinkLabel::eventFilter(QObject* watched, QEvent* event)
{
    auto* icon = qobject_cast<QWidget*>(watched);
    // Only attached icons come here; their left-button events are consumed.
    return icon && handleMouse(*icon, event);
}

bool LinkLabel::handleMouse(const QWidget& source, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
        type != QEvent::MouseButtonRelease)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    if (type == QEvent::MouseButtonRelease) {
        setColour(restingColour);
        // A release away from where the button went down is no click.
        if (std::exchange(m_clickPending, false) &&
            source.rect().contains(mouse->position().toPoint()))
            emit clicked();
        return true;
    }
    setColour(pressedColour);
    // The first click of a double-click has followed the link already: the second only shows
    // the press.
    m_clickPending = type == QEvent::MouseButtonPress;
    return true;
}

void LinkLabel::setColour(const QColor& colour)
{
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, colour);
    setPalette(colours);
}
