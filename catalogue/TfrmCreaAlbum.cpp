#include "catalogue/TfrmCreaAlbum.h"

#include "app/WindowSet.h"

TfrmCreaAlbum::TfrmCreaAlbum(WindowSet& windows) : m_windows(windows)
{
    setObjectName(QStringLiteral("TfrmCreaAlbum"));
}
