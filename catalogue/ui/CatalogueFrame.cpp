/*
 * Builds the look the two catalogue windows share, through DesignedForm. It makes a maximised
 * panel on a blue background and adds a white-bordered steel-blue backdrop that fills the panel.
 * It then adds the heading box with the album icon and the instructions picture. The panel
 * returned is where each window places its own controls.
 */
#include "catalogue/ui/CatalogueFrame.h"

#include "kit/DesignedForm.h"
#include "kit/GradientWidget.h"
#include "kit/Picture.h"

namespace CatalogueFrame {

using DesignedForm::place;

QWidget* build(QWidget& window, const QString& instructions, QSize instructionsSize)
{
    QWidget* panel = DesignedForm::maximisedPanel(window, QColor(0x42, 0x7A, 0xA8), PanelSize);
    auto* backdrop = new GradientWidget(DesignedForm::SteelBlue, DesignedForm::SteelBlue, panel);
    backdrop->setBorder(Qt::white, 2);
    // Created first and sized to the whole panel, the backdrop lies beneath every later child.
    backdrop->setGeometry(QRect(QPoint(0, 0), PanelSize));

    whiteBox(*panel, QRect(10, 10, 975, 125));
    place(new Picture(art(QStringLiteral("icoIcona04.svg")), QSize(64, 64), panel),
          QStringLiteral("icoIcona04"), QPoint(30, 40));
    place(new Picture(art(instructions), instructionsSize, panel), QStringLiteral("icoIstruzioni"),
          QPoint(110, 20));
    return panel;
}

void whiteBox(QWidget& panel, const QRect& geometry)
{
    DesignedForm::whiteBox(&panel, geometry, DesignedForm::SteelBlue.lighter(150));
}

QString art(const QString& file)
{
    return DesignedForm::art(u"catalogue", file);
}

} // namespace CatalogueFrame
