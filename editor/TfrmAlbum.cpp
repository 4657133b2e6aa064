#include "editor/TfrmAlbum.h"

#include "app/AppContext.h"
#include "app/WindowPlacement.h"
#include "app/WindowSet.h"

TfrmAlbum::TfrmAlbum(WindowSet& windows) : m_windows(windows)
{
    setObjectName(QStringLiteral("TfrmAlbum"));
}

void TfrmAlbum::present()
{
    WindowPlacement::showMaximised(*this);
}

void TfrmAlbum::setAlbum(const QString&, const QString&)
{
}
