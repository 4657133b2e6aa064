#pragma once

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>

class GradientWidget;
class Picture;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// What the login and change-password windows share: a small fixed window on a
// steel-blue-to-white gradient, masked edits with a yellow highlight around them, and the
// Enter key handled by the windows themselves.
namespace PasswordWindowLook {

inline const QColor LightBlue{0xAD, 0xD8, 0xE6};

// Caption, fixed client size, no title-bar buttons and the gradient background; returns the
// centred panel the controls go on.
QWidget* build(QWidget& window, const QString& caption, QSize client, QSize panel);

// A gradient rectangle with a white border.
GradientWidget* shape(QWidget* parent, const QString& name, QColor top, const QRect& geometry);

// The window's picture imgLogo at the top of the rectangle it lies on.
Picture* logo(QWidget* parent, const QString& resource, QSize size);

QLabel* label(QWidget* parent, const QString& name, const QString& text, const QRect& geometry);

// A masked edit in Verdana 14 bold, with its highlight rectangle 4 pixels around it, shown
// while the edit has the focus.
QLineEdit* passwordEdit(QWidget* parent, const QString& name, const QString& highlightName,
                        const QRect& geometry);

QPushButton* button(QWidget* parent, const QString& name, const QString& text,
                    const QRect& geometry);

} // namespace PasswordWindowLook
