#include "shell/TfrmAvvio.h"

#include "app/AppContext.h"
#include "app/WindowPlacement.h"
#include "app/WindowSet.h"

TfrmAvvio::TfrmAvvio(WindowSet& windows) : m_windows(windows)
{
    setObjectName(QStringLiteral("TfrmAvvio"));
}

void TfrmAvvio::present()
{
    WindowPlacement::showMaximised(*this);
}
