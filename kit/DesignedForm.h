#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class GradientWidget;
class QEvent;
class QLabel;
class QLineEdit;
class QWidget;

// How every window is built to its design: a gradient background, a fixed-size panel at the
// designed pixel positions, named controls placed on it, and the shared focus behaviour.
namespace DesignedForm {

inline const QColor SteelBlue{0x46, 0x82, 0xB4};

// A maximised window: a vertical gradient from top to white filling it and the panel of the
// given size kept in its centre. Returns the panel the controls go on.
QWidget* maximisedPanel(QWidget& window, QColor top, QSize panelSize);

// A fixed-size window or dialog with the caption only in its title bar and a vertical
// gradient `bkgSfondo` filling its client area. Returns the background.
GradientWidget* fixedBackground(QWidget& window, const QString& caption, QSize client, QColor top,
                                QColor bottom);

// A fixed-size panel kept in the centre of a window or background.
QWidget* centredPanel(QWidget& window, QSize size);

// Gives a control its design name and place.
template <typename Control> Control* place(Control* control, const QString& name, QPoint at)
{
    control->setObjectName(name);
    control->move(at);
    return control;
}
template <typename Control>
Control* place(Control* control, const QString& name, const QRect& geometry)
{
    control->setObjectName(name);
    control->setGeometry(geometry);
    return control;
}

// A gradient rectangle, from top to bottom colour.
GradientWidget* shape(QWidget* parent, const QString& name, const QRect& geometry, QColor top,
                      QColor bottom);
QLabel* label(QWidget* parent, const QString& name, const QRect& geometry, const QFont& font,
              QColor colour = Qt::black);
// Shows text in the designed font, or in a smaller one when the text would not fit the
// label's designed width.
void setFittedText(QLabel& label, const QString& text, const QFont& designed);

// The artwork resource of a folder: ":/<folder>/art/<file>".
QString art(QStringView folder, QStringView file);

// Edit fill alice blue with a sky-blue border, yellow while the edit has the focus.
void applyFieldColours(QLineEdit& edit);

// Shows the highlight rectangle while the edit has the focus.
void highlightOnFocus(QLineEdit& edit, QWidget& highlight);

// The yellow rectangle with a yellow-to-white border that lies just around an edit.
QWidget* focusRectangle(QWidget* parent, QSize size);

// A white edit with a thin grey-blue border.
QLineEdit* whiteEdit(QWidget* parent, const QString& name, const QRect& geometry,
                     const QFont& font);

// A white edit with its focus rectangle 4 pixels around it, behind it, shown while the edit
// has the focus.
QLineEdit* highlightedEdit(QWidget* parent, const QString& name, const QString& highlightName,
                           const QRect& geometry, const QFont& font);

// True for a key press of Enter or Return.
bool isEnterPress(const QEvent* event);

// A white box behind the controls placed on it afterwards, with an optional border.
QWidget* whiteBox(QWidget* parent, const QRect& geometry, QColor border = QColor());

} // namespace DesignedForm
