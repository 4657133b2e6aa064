#pragma once

#include <QColor>
#include <QSize>
#include <QString>

class LinkLabel;
class QDialog;
class QPushButton;
class QPoint;
class QRect;
class QWidget;

// The common form of the help, about and splash windows.
namespace DialogFrame {

// Caption, fixed client size, a title bar without buttons and a vertical gradient filling the
// client area. The controls go on the returned background.
QWidget* setUp(QDialog& dialog, const QString& caption, QSize client, QColor top, QColor bottom);

// The dialog's link `lnkWeb` with its icon (a shell picture) at the given place and the text
// just right of it.
LinkLabel* link(QWidget* parent, const QString& iconName, QSize iconSize, QPoint iconPosition,
                const QString& text);

// The "Chiudi" push button, font Verdana 12, that closes the dialog.
QPushButton* closeButton(QDialog& dialog, QWidget* parent, const QRect& geometry);

} // namespace DialogFrame
