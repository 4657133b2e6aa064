/*
 * Shows one photo enlarged in a maximised dialog, on a gradient background and in a panel sized to
 * the screen less a fixed margin. A click on the picture, or a mouse release that reaches the
 * panel around it, accepts the dialog and so closes it. The caller decides how the dialog is run.
 */
#include "editor/TfrmZoom.h"

#include "common/FormatSettings.h"
#include "editor/PhotoView.h"
#include "kit/DesignedForm.h"
#include "kit/GradientWidget.h"
#include "kit/Screen.h"

#include <QEvent>
#include <QVBoxLayout>

TfrmZoom::TfrmZoom(QWidget* owner, const Screen& screen, const Photo& photo) : QDialog(owner)
{
    FormatSettings::apply();
    setObjectName(QStringLiteral("TfrmZoom"));
    setWindowTitle(QStringLiteral(" Fai clic sulla foto per chiudere questa finestra"));
    setWindowState(Qt::WindowMaximized);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* background = new GradientWidget(DesignedForm::SteelBlue, Qt::white, this);
    layout->addWidget(background);

    // Room is left around the picture for the window's frame and the taskbar.
    const QSize area = screen.size() - QSize(60, 90);
    m_panel = DesignedForm::centredPanel(*background, area);
    // The filter lets a release on the panel itself close the dialog, just as the picture's
    // clicked signal does.
    m_panel->installEventFilter(this);

    auto* picture = new PhotoView(m_panel);
    picture->setObjectName(QStringLiteral("imgFoto"));
    picture->setGeometry(QRect(QPoint(0, 0), area));
    picture->setPhoto(photo);
    connect(picture, &PhotoView::clicked, this, &QDialog::accept);
}

bool TfrmZoom::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true consumes the release, so the panel does nothing more with it. Every other
    // event goes on to QDialog's own filter.
    if (watched == m_panel && event->type() == QEvent::MouseButtonRelease) {
        accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
