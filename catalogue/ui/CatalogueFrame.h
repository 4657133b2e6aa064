#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QLabel;
class QWidget;

// The look the two album-catalogue windows share: a blue-to-white window, a centred
// steel-blue panel with white boxes, the album icon and the instructions at the top.
namespace CatalogueFrame {

inline constexpr QSize PanelSize{995, 692};

// Builds the background, panel and heading box; returns the panel the controls go on.
QWidget* build(QWidget& window, const QString& instructions, QSize instructionsSize);

// A white box on the panel, behind the controls placed on it afterwards.
void whiteBox(QWidget& panel, const QRect& geometry);

// The path of a catalogue picture resource.
QString art(const QString& file);

} // namespace CatalogueFrame
