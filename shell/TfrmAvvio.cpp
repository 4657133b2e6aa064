#include "shell/TfrmAvvio.h"

#include "app/WindowSet.h"

TfrmAvvio::TfrmAvvio(WindowSet& windows) : m_windows(windows)
{
    setObjectName(QStringLiteral("TfrmAvvio"));
}
