/*
 * Builds the full-screen photo dialog: a gradient filling it, a centred panel of the screen size
 * less a margin, and a PhotoView covering the panel. A release on the panel is caught by a filter
 * object, a click on the picture by its signal, and screen readers get the same through an
 * accessible command; each accepts the dialog.
 */
#include "kit/ScreenPhoto.h"

#include "kit/AccessibleCommand.h"
#include "kit/DesignedForm.h"
#include "kit/GradientWidget.h"
#include "kit/PhotoView.h"
#include "kit/Screen.h"

#include <QDialog>
#include <QEvent>
#include <QVBoxLayout>

namespace ScreenPhoto {

namespace {
// Parented to the panel, so it lives as long as the filter it installs there.
class ClickCloses : public QObject
{
public:
    ClickCloses(QWidget& panel, QDialog& dialog) : QObject(&panel), m_dialog(dialog)
    {
        panel.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease) {
            m_dialog.accept();
            // Consumed, so the panel does no further handling of the release.
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QDialog& m_dialog;
};
} // namespace

PhotoView* build(QDialog& dialog, const Screen& screen)
{
    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* background = new GradientWidget(DesignedForm::SteelBlue, Qt::white, &dialog);
    layout->addWidget(background);

    // Room is left around the picture for the window's frame and the taskbar.
    const QSize area = screen.size() - QSize(60, 90);
    // A 1920x1080 screen gives a panel of 1860x990.
    QWidget* panel = DesignedForm::centredPanel(*background, area);
    new ClickCloses(*panel, dialog);

    auto* picture = new PhotoView(panel);
    picture->setObjectName(QStringLiteral("imgFoto"));
    picture->setGeometry(QRect(QPoint(0, 0), area));
    QObject::connect(picture, &PhotoView::clicked, &dialog, &QDialog::accept);
    picture->setAccessibleName(QStringLiteral("Chiudi questa finestra"));
    new AccessibleCommand(*picture, QAccessible::Button, [&dialog] { dialog.accept(); });
    return picture;
}

} // namespace ScreenPhoto
