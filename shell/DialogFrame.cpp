#include "shell/DialogFrame.h"

#include "app/GradientWidget.h"
#include "app/Screen.h"

#include <QDialog>
#include <QPushButton>
#include <QVBoxLayout>

namespace DialogFrame {

QWidget* setUp(QDialog& dialog, const QString& caption, QSize client, QColor top, QColor bottom)
{
    dialog.setWindowTitle(caption);
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    dialog.setFixedSize(client);
    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* background = new GradientWidget(top, bottom, &dialog);
    background->setObjectName(QStringLiteral("bkgSfondo"));
    layout->addWidget(background);
    return background;
}

void centreOnScreen(QDialog& dialog, const Screen& screen)
{
    const QSize area = screen.size();
    dialog.move((area.width() - dialog.width()) / 2, (area.height() - dialog.height()) / 2);
}

QWidget* whiteBox(QWidget* parent, const QRect& geometry, QColor border)
{
    auto* box = new GradientWidget(Qt::white, Qt::white, parent);
    if (border.isValid())
        box->setBorder(border);
    box->setGeometry(geometry);
    return box;
}

QPushButton* closeButton(QDialog& dialog, QWidget* parent, const QRect& geometry)
{
    auto* button = new QPushButton(QStringLiteral("Chiudi"), parent);
    button->setObjectName(QStringLiteral("btnChiudi"));
    button->setFont(QFont(QStringLiteral("Verdana"), 12));
    button->setGeometry(geometry);
    QObject::connect(button, &QPushButton::clicked, &dialog, &QDialog::accept);
    return button;
}

} // namespace DialogFrame
