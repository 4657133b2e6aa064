/*
 * Constructs the album-opening window around the window set it is given and shows it maximised on
 * request.
 */
#include "catalogue/TfrmApriAlbum.h"

#include "app/AppContext.h"
#include "app/WindowPlacement.h"
#include "app/WindowSet.h"

TfrmApriAlbum::TfrmApriAlbum(WindowSet& windows) : m_windows(windows)
{
    setObjectName(QStringLiteral("TfrmApriAlbum"));
}

void TfrmApriAlbum::present()
{
    WindowPlacement::showMaximised(*this);
}
