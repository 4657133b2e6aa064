#pragma once

#include <QColor>
#include <QRect>
#include <QSize>

class QLineEdit;
class QWidget;

// Shared pieces of the windows' look and focus behaviour.
namespace FormLook {

inline const QColor SteelBlue{0x46, 0x82, 0xB4};

// A fixed-size panel kept in the centre of a (maximised) window.
QWidget* centredPanel(QWidget& window, QSize size);

// Edit fill alice blue with a sky-blue border, yellow while the edit has the focus.
void applyFieldColours(QLineEdit& edit);

// Shows the highlight rectangle while the edit has the focus.
void highlightOnFocus(QLineEdit& edit, QWidget& highlight);

// The yellow rectangle with a yellow-to-white border that lies just around an edit.
QWidget* focusRectangle(QWidget* parent, QSize size);

// A white box behind the controls placed on it afterwards, with an optional border.
QWidget* whiteBox(QWidget* parent, const QRect& geometry, QColor border = QColor());

} // namespace FormLook
