/*
 * Builds the widgets of a fixed-size window in one look: a steel-blue background holding a centred
 * panel, on which the other helpers place gradient shapes, a logo, labels, masked edits framed by
 * a focus rectangle, and buttons. Each helper that takes a parent creates its widget as a child of
 * that parent, names it and sets its place, so the caller only keeps the returned pointers.
 */
#include "security/PasswordWindowLook.h"

#include "kit/Artwork.h"
#include "kit/DesignedForm.h"
#include "kit/GradientWidget.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace PasswordWindowLook {

namespace {
constexpr int HighlightMargin = 4;
}

// Returns the centred panel, not the background; the window's controls are meant to go on this
// panel.
QWidget* build(QWidget& window, const QString& caption, QSize client, QSize panel)
{
    GradientWidget* background =
        DesignedForm::fixedBackground(window, caption, client, DesignedForm::SteelBlue, Qt::white);
    return DesignedForm::centredPanel(*background, panel);
}

GradientWidget* shape(QWidget* parent, const QString& name, QColor top, const QRect& geometry)
{
    GradientWidget* rectangle = DesignedForm::shape(parent, name, geometry, top, Qt::white);
    rectangle->setBorder(Qt::white);
    return rectangle;
}

Picture* logo(QWidget* parent, const QString& resource, QSize size)
{
    return DesignedForm::place(new Picture(resource, size, parent), QStringLiteral("imgLogo"),
                               QPoint(8, 8));
}

QLabel* label(QWidget* parent, const QString& name, const QString& text, const QRect& geometry)
{
    QLabel* result =
        DesignedForm::label(parent, name, geometry, QFont(QStringLiteral("Verdana"), 10));
    result->setText(text);
    return result;
}

QLineEdit* passwordEdit(QWidget* parent, const QString& name, const QString& highlightName,
                        const QRect& geometry)
{
    // Created first so that it lies behind the edit.
    QWidget* highlight = DesignedForm::focusRectangle(
        parent, geometry.size() + QSize(2 * HighlightMargin, 2 * HighlightMargin));
    highlight->setObjectName(highlightName);
    // The frame is 4 pixels larger on every side: a 200 by 30 edit at (10,10) gets a 208 by 38
    // frame at (6,6).
    highlight->move(geometry.topLeft() - QPoint(HighlightMargin, HighlightMargin));

    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setEchoMode(QLineEdit::Password);
    QFont font(QStringLiteral("Verdana"), 14);
    font.setBold(true);
    edit->setFont(font);
    edit->setStyleSheet(
        QStringLiteral("QLineEdit { background: white; border: 1px solid #7F9DB9; padding: 0; }"));
    edit->setGeometry(geometry);
    DesignedForm::highlightOnFocus(*edit, *highlight);
    return edit;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& text,
                    const QRect& geometry)
{
    auto* result = new QPushButton(text, parent);
    result->setObjectName(name);
    result->setCursor(Qt::PointingHandCursor);
    // Not auto-default, so in a dialog Enter does not press the button merely because it has the
    // focus.
    result->setAutoDefault(false);
    result->setGeometry(geometry);
    return result;
}

// True only for a key press of Return or keypad Enter; key releases and any other key give false.
bool isEnterPress(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace PasswordWindowLook
