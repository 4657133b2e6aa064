#include "security/TfrmCambiaPassword.h"

#include "app/WindowSet.h"

TfrmCambiaPassword::TfrmCambiaPassword(WindowSet& windows) : m_windows(windows)
{
    setObjectName(QStringLiteral("TfrmCambiaPassword"));
}
