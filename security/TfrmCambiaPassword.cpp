/*
 * Sets the window's object name and shows it centred on the screen held by the window set's
 * context.
 */
#include "security/TfrmCambiaPassword.h"

#include "app/AppContext.h"
#include "app/WindowPlacement.h"
#include "app/WindowSet.h"

TfrmCambiaPassword::TfrmCambiaPassword(WindowSet& windows) : m_windows(windows)
{
    setObjectName(QStringLiteral("TfrmCambiaPassword"));
}

void TfrmCambiaPassword::present()
{
    WindowPlacement::showCentred(*this, m_windows.context().screen);
}
