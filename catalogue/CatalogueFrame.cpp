/*
 * Builds the look the two album-catalogue windows share and hands back the panel their controls go
 * on. The window gets a margin-free vertical layout filled by a blue-to-white gradient. On it sits
 * a centred panel of PanelSize with a steel-blue, white-bordered backdrop, then a white heading
 * box holding the album icon and the instructions picture. whiteBox, place and art keep the
 * colour, naming and resource paths the same for both windows.
 */
#include "catalogue/CatalogueFrame.h"

#include "kit/Artwork.h"
#include "kit/FormLook.h"
#include "kit/GradientWidget.h"

#include <QLabel>
#include <QVBoxLayout>

namespace CatalogueFrame {

namespace {
const QColor white(Qt::white);
} // namespace

QWidget* build(QWidget& window, const QString& instructions, QSize instructionsSize)
{
    // Zero margins let the gradient background cover the whole window, edge to edge.
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* background = new GradientWidget(QColor(0x42, 0x7A, 0xA8), white, &window);
    layout->addWidget(background);

    QWidget* panel = FormLook::centredPanel(*background, PanelSize);
    auto* backdrop = new GradientWidget(FormLook::SteelBlue, FormLook::SteelBlue, panel);
    backdrop->setBorder(white, 2);
    // The backdrop is the panel's first child and fills it exactly, so the boxes and pictures
    // created after it are drawn on top.
    backdrop->setGeometry(QRect(QPoint(0, 0), PanelSize));

    whiteBox(*panel, QRect(10, 10, 975, 125));
    place(*new Picture(art(QStringLiteral("icoIcona04.svg")), QSize(64, 64), panel),
          QStringLiteral("icoIcona04"), QPoint(30, 40));
    place(*new Picture(art(instructions), instructionsSize, panel), QStringLiteral("icoIstruzioni"),
          QPoint(110, 20));
    return panel;
}

void whiteBox(QWidget& panel, const QRect& geometry)
{
    FormLook::whiteBox(&panel, geometry, FormLook::SteelBlue.lighter(150));
}

void place(QWidget& control, const QString& name, QPoint position)
{
    control.setObjectName(name);
    control.move(position);
}

QString art(const QString& file)
{
    return QStringLiteral(":/catalogue/art/") + file;
}

} // namespace CatalogueFrame
