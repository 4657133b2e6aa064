/*
 * Makes the parts that both password windows are built from, each one a thin layer over
 * DesignedForm that fixes the shared colours, fonts and object names. The panel returned by build
 * is what the windows pass as parent to the other helpers.
 */
#include "security/ui/PasswordWindowLook.h"

#include "kit/DesignedForm.h"
#include "kit/GradientWidget.h"
#include "kit/Picture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace PasswordWindowLook {

QWidget* build(QWidget& window, const QString& caption, QSize client, QSize panel)
{
    GradientWidget* background =
        DesignedForm::fixedBackground(window, caption, client, DesignedForm::SteelBlue, Qt::white);
    return DesignedForm::centredPanel(*background, panel);
}

GradientWidget* shape(QWidget* parent, const QString& name, QColor top, const QRect& geometry)
{
    GradientWidget* rectangle = DesignedForm::shape(parent, name, geometry, top, Qt::white);
    rectangle->setBorder(Qt::white);
    return rectangle;
}

Picture* logo(QWidget* parent, const QString& resource, QSize size)
{
    // Every logo gets the object name imgLogo and sits 8 pixels in from the top-left corner of its
    // parent.
    return DesignedForm::place(new Picture(resource, size, parent), QStringLiteral("imgLogo"),
                               QPoint(8, 8));
}

QLabel* label(QWidget* parent, const QString& name, const QString& text, const QRect& geometry)
{
    QLabel* result =
        DesignedForm::label(parent, name, geometry, QFont(QStringLiteral("Verdana"), 10));
    result->setText(text);
    return result;
}

QLineEdit* passwordEdit(QWidget* parent, const QString& name, const QString& highlightName,
                        const QRect& geometry)
{
    QFont font(QStringLiteral("Verdana"), 14);
    font.setBold(true);
    QLineEdit* edit = DesignedForm::highlightedEdit(parent, name, highlightName, geometry, font);
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& text,
                    const QRect& geometry)
{
    auto* result = new QPushButton(text, parent);
    result->setObjectName(name);
    result->setCursor(Qt::PointingHandCursor);
    // The button is not auto-default, so Enter is left to the windows' own event filters.
    result->setAutoDefault(false);
    result->setGeometry(geometry);
    return result;
}

} // namespace PasswordWindowLook
