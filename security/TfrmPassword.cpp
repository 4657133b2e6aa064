#include "security/TfrmPassword.h"

#include "app/AppContext.h"
#include "app/WindowPlacement.h"
#include "app/WindowSet.h"

TfrmPassword::TfrmPassword(WindowSet& windows) : m_windows(windows)
{
    setObjectName(QStringLiteral("TfrmPassword"));
}

void TfrmPassword::present()
{
    WindowPlacement::showCentred(*this, m_windows.context().screen);
}
