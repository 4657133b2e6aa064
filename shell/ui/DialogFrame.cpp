/*
 * Small builders for the help, about and splash dialogs. setUp passes the frame work to
 * DesignedForm. link places a shell icon and a LinkLabel beside it and makes both clickable.
 * closeButton adds a button that accepts the dialog.
 */
#include "shell/ui/DialogFrame.h"

#include "kit/DesignedForm.h"
#include "kit/GradientWidget.h"
#include "kit/LinkLabel.h"
#include "kit/Picture.h"

#include <QDialog>
#include <QPushButton>

namespace DialogFrame {

QWidget* setUp(QDialog& dialog, const QString& caption, QSize client, QColor top, QColor bottom)
{
    return DesignedForm::fixedBackground(dialog, caption, client, top, bottom);
}

LinkLabel* link(QWidget* parent, const QString& iconName, QSize iconSize, QPoint iconPosition,
                const QString& text)
{
    Picture* icon = DesignedForm::place(
        new Picture(DesignedForm::art(u"shell", iconName + QStringLiteral(".svg")), iconSize,
                    parent),
        iconName, iconPosition);
    auto* label = new LinkLabel(text, parent);
    label->setObjectName(QStringLiteral("lnkWeb"));
    // x is the icon's right edge plus an 8-pixel gap. y centres the label on the icon; for
    // example, a 16-pixel icon at y 525 and a 20-pixel label give y 523.
    label->move(iconPosition.x() + iconSize.width() + 8,
                iconPosition.y() + (iconSize.height() - label->height()) / 2);
    label->attachIcon(*icon);
    return label;
}

QPushButton* closeButton(QDialog& dialog, QWidget* parent, const QRect& geometry)
{
    auto* button = new QPushButton(QStringLiteral("Chiudi"), parent);
    button->setObjectName(QStringLiteral("btnChiudi"));
    button->setFont(QFont(QStringLiteral("Verdana"), 12));
    button->setGeometry(geometry);
    // accept closes the dialog with the Accepted result, so a modal run returns.
    QObject::connect(button, &QPushButton::clicked, &dialog, &QDialog::accept);
    return button;
}

} // namespace DialogFrame
