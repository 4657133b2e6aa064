/*
 * Constructs the album-creation window around the window set it is given and shows it maximised on
 * request.
 */
#include "catalogue/TfrmCreaAlbum.h"

#include "app/AppContext.h"
#include "app/WindowPlacement.h"
#include "app/WindowSet.h"

TfrmCreaAlbum::TfrmCreaAlbum(WindowSet& windows) : m_windows(windows)
{
    setObjectName(QStringLiteral("TfrmCreaAlbum"));
}

void TfrmCreaAlbum::present()
{
    WindowPlacement::showMaximised(*this);
}
