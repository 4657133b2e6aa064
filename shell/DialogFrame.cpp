/*
 * Helpers for fixed-size dialogs. setUp fills the dialog with a gradient background through a
 * margin-free layout and returns that background as the parent for the dialog's controls. link
 * places an icon with a link label beside it, and closeButton adds a Chiudi button that accepts
 * the dialog.
 */
#include "shell/DialogFrame.h"

#include "kit/Artwork.h"
#include "kit/GradientWidget.h"
#include "kit/Screen.h"
#include "kit/LinkLabel.h"

#include <QDialog>
#include <QPushButton>
#include <QVBoxLayout>

namespace DialogFrame {

QWidget* setUp(QDialog& dialog, const QString& caption, QSize client, QColor top, QColor bottom)
{
    dialog.setWindowTitle(caption);
    // The dialog keeps its title bar but shows no minimise, maximise or close buttons.
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    dialog.setFixedSize(client);
    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* background = new GradientWidget(top, bottom, &dialog);
    background->setObjectName(QStringLiteral("bkgSfondo"));
    layout->addWidget(background);
    return background;
}

LinkLabel* link(QWidget* parent, const QString& iconName, QSize iconSize, QPoint iconPosition,
                const QString& text)
{
    auto* icon = new Picture(QStringLiteral(":/shell/art/%1.svg").arg(iconName), iconSize, parent);
    icon->setObjectName(iconName);
    icon->move(iconPosition);
    auto* label = new LinkLabel(text, parent);
    label->setObjectName(QStringLiteral("lnkWeb"));
    // The label sits 8 pixels right of the icon, centred on it vertically; for an icon at (10, 20)
    // sized 32×32 and a label 20 high, the label goes to (50, 26).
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
    // Clicking Chiudi accepts the dialog, so exec() returns QDialog::Accepted.
    QObject::connect(button, &QPushButton::clicked, &dialog, &QDialog::accept);
    return button;
}

} // namespace DialogFrame
