#pragma once

#include <QColor>
#include <QSize>
#include <QString>

class QDialog;
class QPushButton;
class QRect;
class QWidget;
class Screen;

// The common form of the help, about and splash windows.
namespace DialogFrame {

// Caption, fixed client size, a title bar without buttons and a vertical gradient filling the
// client area. The controls go on the returned background.
QWidget* setUp(QDialog& dialog, const QString& caption, QSize client, QColor top, QColor bottom);

// Without this the dialog opens centred over its owner.
void centreOnScreen(QDialog& dialog, const Screen& screen);

// A white box, optionally bordered, that pictures and texts lie on.
QWidget* whiteBox(QWidget* parent, const QRect& geometry, QColor border = QColor());

// The "Chiudi" push button, font Verdana 12, that closes the dialog.
QPushButton* closeButton(QDialog& dialog, QWidget* parent, const QRect& geometry);

} // namespace DialogFrame
