/*
 * Shows the photo in a maximised dialog through a ScreenPhoto built for the given screen; its
 * title tells the user that a click on the photo closes it.
 */
#include "editor/ui/TfrmZoom.h"

#include "common/FormatSettings.h"
#include "kit/PhotoView.h"
#include "kit/ScreenPhoto.h"

TfrmZoom::TfrmZoom(QWidget* owner, const Screen& screen, const Photo& photo) : QDialog(owner)
{
    FormatSettings::apply();
    setObjectName(QStringLiteral("TfrmZoom"));
    setWindowTitle(QStringLiteral(" Fai clic sulla foto per chiudere questa finestra"));
    setWindowState(Qt::WindowMaximized);
    ScreenPhoto::build(*this, screen)->setPhoto(photo);
}
