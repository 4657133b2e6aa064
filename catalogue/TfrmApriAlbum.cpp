#include "catalogue/TfrmApriAlbum.h"

#include "app/WindowSet.h"

TfrmApriAlbum::TfrmApriAlbum(WindowSet& windows) : m_windows(windows)
{
    setObjectName(QStringLiteral("TfrmApriAlbum"));
}
