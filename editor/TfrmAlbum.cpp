#include "editor/TfrmAlbum.h"

#include "app/WindowSet.h"

TfrmAlbum::TfrmAlbum(WindowSet& windows) : m_windows(windows)
{
    setObjectName(QStringLiteral("TfrmAlbum"));
}
